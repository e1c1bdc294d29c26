#pragma once

#include "Engine/UI/Events/EventSystem.h"

namespace PlinkardFramework::EventSystemChecker {

inline constexpr const char* EVENT_SYSTEM_NAME = "EventSystem";

/// Makes sure that the UI takes input.
inline void Check()
{
    if (!EventSystem::Current())
        SceneObject::Create(EVENT_SYSTEM_NAME)->AddComponent<EventSystem>();
}

} // namespace PlinkardFramework::EventSystemChecker

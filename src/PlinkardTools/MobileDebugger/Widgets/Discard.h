#pragma once

#include "Engine/Scene/SceneObject.h"

namespace PlinkardTools::MobileDebugger {

/// Destroys a widget's object and hides it meanwhile, so that it is not laid out beside its replacement for a frame.
inline void Discard(const Component& widget)
{
    widget.GetSceneObject().SetActive(false);
    Destroy(widget.GetSceneObject());
}

} // namespace PlinkardTools::MobileDebugger

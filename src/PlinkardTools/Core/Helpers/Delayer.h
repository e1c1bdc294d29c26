#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Scene/Component.h"

/// Runs an action later; it may be empty. The forms that take a component start the wait on it, so that it ends
/// unfinished when that object is deactivated or destroyed. The others build a routine for the caller to start.
namespace PlinkardTools::Core::Helpers::Delayer {

/// After that much scaled time, and never in this frame.
RoutineHandle Delay(Component& component, float delay, Action action);
Routine Delay(float delay, Action action);

RoutineHandle DelayRealTime(Component& component, float delay, Action action);
Routine DelayRealTime(float delay, Action action);

RoutineHandle DelayOneFrame(Component& component, Action action);
Routine DelayOneFrame(Action action);

/// Tests the condition at once and then every `dt` scaled seconds; 0 or less means the length of the first frame.
RoutineHandle WaitForAndExecute(Component& component, std::function<bool()> condition, Action action, float dt = 0);
Routine WaitFor(std::function<bool()> condition, Action action, float dt = 0);

} // namespace PlinkardTools::Core::Helpers::Delayer

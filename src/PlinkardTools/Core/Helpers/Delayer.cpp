/*
 * Builds coroutines that wait and then call an action. The component forms start the routine that
 * the matching free form returns, and the three fixed waits share one template that differs only
 * in what it awaits.
 */
#include "PlinkardTools/Core/Helpers/Delayer.h"

#include "Engine/Core/Time.h"

namespace PlinkardTools::Core::Helpers::Delayer {

namespace {

// Both parameters are taken by value, so the coroutine keeps its own copies while suspended;
// references would dangle once the calling Delay had returned.
template <class Wait>
Routine CallAfter(Wait wait, Action action)
{
    co_await wait;
    if (action)
        action();
}

} // namespace

RoutineHandle Delay(Component& component, float delay, Action action)
{
    return component.StartRoutine(Delay(delay, std::move(action)));
}

Routine Delay(float delay, Action action)
{
    return CallAfter(Seconds{delay}, std::move(action));
}

RoutineHandle DelayRealTime(Component& component, float delay, Action action)
{
    return component.StartRoutine(DelayRealTime(delay, std::move(action)));
}

Routine DelayRealTime(float delay, Action action)
{
    return CallAfter(RealSeconds{delay}, std::move(action));
}

RoutineHandle DelayOneFrame(Component& component, Action action)
{
    return component.StartRoutine(DelayOneFrame(std::move(action)));
}

Routine DelayOneFrame(Action action)
{
    return CallAfter(NextFrame{}, std::move(action));
}

RoutineHandle WaitForAndExecute(Component& component, std::function<bool()> condition, Action action, float dt)
{
    return component.StartRoutine(WaitFor(std::move(condition), std::move(action), dt));
}

Routine WaitFor(std::function<bool()> condition, Action action, float dt)
{
    if (dt <= 0)
        dt = Time::Delta();
    // A condition that already holds runs the action without any wait.
    while (!condition())
        co_await Seconds{dt};
    if (action)
        action();
}

} // namespace PlinkardTools::Core::Helpers::Delayer

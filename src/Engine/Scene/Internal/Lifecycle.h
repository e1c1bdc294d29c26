#pragma once

#include "Engine/Scene/SceneObject.h"

/// Turns changes of the active and enabled flags into the components' hooks.
class Lifecycle {
public:
    /// Brings the objects and all under them in line with their own flags and their parents'.
    static void Refresh(std::span<const Ref<Transform>> tops);
    static void Refresh(SceneObject& top);

    /// Creates, enables or disables the component, as its state asks.
    static void Sync(Component& component);

    /// The last hooks of a component. False when it has had them already.
    static bool Finish(Component& component);

    static void NotifyParentChanged(SceneObject& top);
    static void NotifyFocus(bool hasFocus);
    static void NotifyPause(bool isPaused);
    static void NotifyQuit();

    static void SortByExecutionOrder(std::span<Ref<Component>> components);

    /// Runs the delays that go on whether or not their object is active.
    static RoutineHost& Delays();

private:
    static void SpreadActive(SceneObject& object, bool isParentActive);
    static void SetLive(Component& component, bool isLive);
    static void Broadcast(const std::function<void(Component&)>& notify);
};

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

    /// The scene is about to be activated. Until the start hooks of the next frame have run (`EndStarts`), the reason
    /// for which an exception that escapes a create, enable or start hook of one of its components fails the
    /// program, or one thrown by a listener of its load, says that the scene cannot be started.
    static void BeginStart(const Scene& scene);
    static void EndStarts();
    /// Calls a create, enable or start hook of the component. An exception that escapes it ends the program.
    template <class Work>
    static void Guard(Component& component, Work&& work)
    {
        try {
            work();
        } catch (...) {
            HookFailed(component, std::current_exception());
        }
    }
    /// Fails the program, as `BeginStart` says, for an exception that escapes a listener of the scene's load.
    static void LoadFailed(const Scene& scene, std::exception_ptr exception);

    static void NotifyParentChanged(SceneObject& top);
    static void NotifyFocus(bool hasFocus);
    static void NotifyPause(bool isPaused);
    static void NotifyQuit();

    static void SortByExecutionOrder(std::span<Ref<Component>> components);

    /// Runs the delays that go on whether or not their object is active.
    static RoutineHost& Delays();

private:
    static void HookFailed(Component& component, std::exception_ptr exception);
    static void SpreadActive(SceneObject& object, bool isParentActive);
    static void SetLive(Component& component, bool isLive);
    static void Broadcast(const std::function<void(Component&)>& notify);
};

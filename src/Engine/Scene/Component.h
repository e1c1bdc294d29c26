#pragma once

#include "Engine/Core/Routine.h"
#include "Engine/Scene/ComponentLookups.h"

#include <array>

class Transform;

/// One piece of behaviour on a scene object. A subclass overrides the hooks that it needs and pays for no others.
///
/// Its fields are loaded or cloned after its constructor and before `OnCreate`. A template's own components get no
/// hook at all; only its copies live.
class Component : public Object, public ComponentLookups<Component> {
public:
    using RootClass = Component;

    static void Describe(TypeBuilder<Component>& type);

    SceneObject& GetSceneObject() const { return *_sceneObject; }
    Transform& GetTransform() const;

    /// Its scene object's.
    const std::string& Name() const final;
    std::string Path() const final;
    std::string_view ContentFile() const final;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    /// True from its enable hook to its disable hook.
    bool IsActiveAndEnabled() const { return _isLive; }

    /// Runs the routine to its first wait. It stops when the scene object is deactivated or the component
    /// destroyed, but not when the component is merely disabled. On an inactive object this is an error.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { _routines.StopAll(); }

    /// Calls a described method after `delay` scaled seconds, in the next frame at the soonest, active or not.
    void Invoke(std::string_view methodName, float delay);

private:
    friend class Lifecycle;
    friend class SceneObject;
    friend class FrameHooks;

    /// Once, when its object is first active, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first update.
    virtual void OnStart() {}
    virtual void OnFixedUpdate();
    virtual void OnUpdate();
    virtual void OnLateUpdate();
    virtual void OnDisable() {}
    /// Only if it was created. Everything destroyed in the same frame can still be reached.
    virtual void OnDestroy() {}

    /// These reach every created component on an active object.
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}

    /// This object, or one above it, has a new parent. Only while the component is active and enabled.
    virtual void OnParentChanged() {}

    SceneObject* _sceneObject = nullptr;
    RoutineHost _routines;
    /// Its place in the list of each per-frame hook, counted from 1; 0 when it is not listed.
    std::array<std::uint32_t, 3> _hookPlaces{};
    /// A bit for each per-frame hook that it has turned out not to override.
    std::uint8_t _unusedHooks = 0;
    bool _enabled = true;
    bool _isLive = false;
    bool _isCreated = false;
    bool _isStarted = false;
    bool _isFinished = false;
};

#pragma once

#include "Engine/VirtualCamera/VirtualCameraBase.h"
#include "PlinkardTools/CameraManager/Transition.h"

namespace PlinkardTools::CameraManager::Scripts {

/// Puts the virtual camera beside it in the care of the `CameraManager`, which must exist first. Its scene object is
/// switched off except while it is the current camera. A subclass that overrides a hook calls the one here.
class ManagedCamera : public Component {
public:
    static constexpr int LivePriority = 1;
    static constexpr int StandbyPriority = -1;

    static void Describe(TypeBuilder<ManagedCamera>& type);

    /// The one that content names, or else the one on its own object.
    Ref<VirtualCameraBase> GetVirtualCameraBase() const;
    Ref<class Transition> DefaultTransition() const { return _defaultTransition; }

    /// Becomes the live camera by its own default transition, or else the manager's.
    void Transition(Action callback = {});

    /// The manager's operations, with this camera as their target.
    void Transition(Ref<class Transition> transition, Action callback);
    void Transition(float duration, Action callback);
    void Transition(float duration, BlendShape shape, Action callback);
    void TransitionBySpeed(float speed, Action callback);
    void TransitionBySpeed(float speed, float maxDuration, Action callback);
    void TransitionBySpeed(float speed, BlendShape shape, Action callback);
    void TransitionBySpeed(float speed, float maxDuration, BlendShape shape, Action callback);

    /// With `awake`, it acts even when it counts as active already.
    virtual void Activate(bool awake);
    virtual void Deactivate();

protected:
    void OnCreate() override;
    void OnDestroy() override;

    /// Each comes before the scene object is switched.
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}

private:
    Ref<class Transition> _defaultTransition;
    /// Its scene object is never switched off.
    bool _stayActivate = false;
    bool _setCurrentAtAwake = false;
    Ref<VirtualCameraBase> _virtualCameraBase;
    bool _activate = true;
};

} // namespace PlinkardTools::CameraManager::Scripts

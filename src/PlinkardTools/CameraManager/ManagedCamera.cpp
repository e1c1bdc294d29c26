/*
 * Registers a virtual camera with the manager and gives it shorthands for going live. OnCreate
 * enters it under its name, sets its starting state and may make it current at once; OnDestroy
 * takes it out again. The Transition and TransitionBySpeed overloads pass this camera to the
 * manager's instance, which must therefore exist before they are called.
 */
#include "PlinkardTools/CameraManager/ManagedCamera.h"

#include "Engine/Engine.h"
#include "PlinkardTools/CameraManager/CameraManager.h"

namespace PlinkardTools::CameraManager::Scripts {

REGISTER_TYPE(ManagedCamera);

void ManagedCamera::Describe(TypeBuilder<ManagedCamera>& type)
{
    // After ordinary components, so that a manager loaded with it is there first.
    type.ExecutionOrder(90);
    // With none, the manager's serves.
    type.Field("defaultTransition", &ManagedCamera::_defaultTransition).With(Optional{});
    type.Field("stayActivate", &ManagedCamera::_stayActivate);
    type.Field("setCurrentAtAwake", &ManagedCamera::_setCurrentAtAwake);
    // With none, the one on its own object serves.
    type.Field("virtualCameraBase", &ManagedCamera::_virtualCameraBase).With(Optional{});
}

Ref<VirtualCameraBase> ManagedCamera::GetVirtualCameraBase() const
{
    return _virtualCameraBase ? _virtualCameraBase : GetComponent<VirtualCameraBase>();
}

void ManagedCamera::OnCreate()
{
    CameraManager::Instance()->AddManagedCamera(*this);
    if (_stayActivate)
        Activate(true);
    else
        Deactivate();
    // Set before the transition below, so that it cannot overwrite a priority given to the camera
    // as it goes live.
    GetVirtualCameraBase()->priority = StandbyPriority;
    if (_setCurrentAtAwake)
        Transition();
}

void ManagedCamera::OnDestroy()
{
    // The manager may already be gone when a scene is torn down, so it is checked here, unlike in
    // OnCreate.
    if (const auto manager = CameraManager::Instance())
        manager->RemoveManagedCamera(*this);
}

void ManagedCamera::Activate(bool awake)
{
    // A repeated call does nothing, except that awake forces the activation whatever the flag
    // says. The hook runs before the object is switched on.
    if (awake || !_activate) {
        OnActivate();
        GetSceneObject().SetActive(true);
    }
    _activate = true;
}

void ManagedCamera::Deactivate()
{
    if (_activate) {
        OnDeactivate();
        // A camera that stays active still gets its OnDeactivate call and counts as inactive; only
        // its object is left on. For the others the hook runs while the object is still on.
        if (!_stayActivate)
            GetSceneObject().SetActive(false);
    }
    _activate = false;
}

void ManagedCamera::Transition(Action callback)
{
    // The result may still be empty, which the manager turns into a cut. The default can be shared
    // between cameras, because the manager plays a copy of it.
    const auto transition = _defaultTransition ? _defaultTransition : CameraManager::Instance()->DefaultTransition();
    Transition(transition, std::move(callback));
}

void ManagedCamera::Transition(Ref<class Transition> transition, Action callback)
{
    CameraManager::Instance()->Transition(this, transition, std::move(callback));
}

void ManagedCamera::Transition(float duration, Action callback)
{
    CameraManager::Instance()->Transition(this, duration, std::move(callback));
}

void ManagedCamera::Transition(float duration, BlendShape shape, Action callback)
{
    CameraManager::Instance()->Transition(this, duration, std::move(shape), std::move(callback));
}

void ManagedCamera::TransitionBySpeed(float speed, Action callback)
{
    // No maximum is given, so a slow speed over a long distance is not cut short; the overloads
    // with maxDuration set that limit.
    CameraManager::Instance()->TransitionBySpeed(this, speed, std::move(callback));
}

void ManagedCamera::TransitionBySpeed(float speed, float maxDuration, Action callback)
{
    CameraManager::Instance()->TransitionBySpeed(this, speed, maxDuration, std::move(callback));
}

void ManagedCamera::TransitionBySpeed(float speed, BlendShape shape, Action callback)
{
    CameraManager::Instance()->TransitionBySpeed(this, speed, std::move(shape), std::move(callback));
}

void ManagedCamera::TransitionBySpeed(float speed, float maxDuration, BlendShape shape, Action callback)
{
    CameraManager::Instance()->TransitionBySpeed(this, speed, maxDuration, std::move(shape), std::move(callback));
}

} // namespace PlinkardTools::CameraManager::Scripts

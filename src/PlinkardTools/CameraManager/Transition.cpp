/*
 * Swaps two managed cameras and reports the end through a callback. `Play` gives the brain a
 * blend, then lowers one camera and raises the other; the callback waits on a routine of its own,
 * which counts real time and doesn't look at the blend. That is why `UpdateDuration` affects only
 * the blend, and `Kill` only the wait.
 */
#include "PlinkardTools/CameraManager/Transition.h"

#include "Engine/Engine.h"
#include "Engine/VirtualCamera/CameraBrain.h"
#include "PlinkardTools/CameraManager/CameraManager.h"
#include "PlinkardTools/CameraManager/ManagedCamera.h"

namespace PlinkardTools::CameraManager::Scripts {

REGISTER_TYPE(Transition);

void Transition::Describe(TypeBuilder<Transition>& type)
{
    type.Field("duration", &Transition::_duration).With(Ranges::Duration);
    type.Field("style", &Transition::_style);
    type.Field("curve", &Transition::_curve);
}

Ref<Transition> Transition::Create(float duration, BlendShape shape)
{
    const auto transition = Asset::Create<Transition>();
    transition->_duration = duration;
    transition->_style = shape.style;
    transition->_curve = std::move(shape.curve);
    return transition;
}

void Transition::UpdateDuration(float duration, UpdateDurationTypes type)
{
    CameraBlend* blend = CameraManager::Instance()->GetCameraBrain()->ActiveBlend();
    if (!blend || blend->IsComplete())
        return;

    const float remaining = blend->duration - blend->time;
    if ((type == UpdateDurationTypes::Shorter && duration > remaining) ||
        (type == UpdateDurationTypes::Longer && duration < remaining))
        return;
    // Time and duration scale alike, so the share done stays put: 0.5 of 2 seconds becomes 1 of 4.
    blend->time *= duration / blend->duration;
    blend->duration = duration;
}

void Transition::Play(Ref<ManagedCamera> managedCameraOut, Ref<ManagedCamera> managedCameraIn, Action callback)
{
    CameraManager& manager = *CameraManager::Instance();
    _callback = std::move(callback);
    // Set before the priorities change, so that the brain already has this blend when the live
    // camera switches.
    manager.GetCameraBrain()->defaultBlend = {_style, _duration, _curve};

    if (managedCameraOut) {
        managedCameraOut->Deactivate();
        managedCameraOut->GetVirtualCameraBase()->priority = ManagedCamera::StandbyPriority;
    }
    if (managedCameraIn) {
        managedCameraIn->Activate(false);
        managedCameraIn->GetVirtualCameraBase()->priority = ManagedCamera::LivePriority;
    }

    if (managedCameraOut && managedCameraIn)
        _callbackEndBlendRoutine = manager.StartRoutine(CallBackAtEnd());
    else
        CallBack();
}

void Transition::Kill(bool callback)
{
    _callbackEndBlendRoutine.Stop();
    if (callback)
        CallBack();
}

Routine Transition::CallBackAtEnd()
{
    const double start = Time::UnscaledNow();
    // With a duration of 0 it never waits for a frame.
    while (Time::UnscaledNow() - start < _duration)
        co_await NextFrame{};
    CallBack();
}

void Transition::CallBack()
{
    // Emptied before the call, so a callback that kills this transition can't run itself again.
    if (const Action callback = std::exchange(_callback, {}))
        callback();
}

} // namespace PlinkardTools::CameraManager::Scripts

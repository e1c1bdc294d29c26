/*
 * Shows four ways into the camera system, one per handler: a managed camera's default transition,
 * a camera looked up by name and reached by speed, a new duration for the transition under way,
 * and a shake.
 */
#include "PlinkardTools/CameraManager/CameraManagerExampleUI.h"

#include "Engine/Engine.h"
#include "PlinkardTools/CameraManager/CameraManager.h"

namespace PlinkardTools::CameraManager::Example::Scripts {

REGISTER_TYPE(CameraManagerExampleUI);

namespace {

// In units per second: a camera 10 units away is reached in 2 seconds.
constexpr float TravelSpeed = 5;
constexpr float ShortDuration = 0.1f;

} // namespace

void CameraManagerExampleUI::Describe(TypeBuilder<CameraManagerExampleUI>& type)
{
    type.Field("managedCamera", &CameraManagerExampleUI::_managedCamera).With(Required{});
    // Nothing reads it: the example shows a transition given in code instead.
    type.Field("transitionOverride", &CameraManagerExampleUI::_transitionOverride).With(Optional{});
    type.Field("animationCurve", &CameraManagerExampleUI::_animationCurve);
    type.Field("shake", &CameraManagerExampleUI::_shake).With(Required{});
    type.Method("TransitionToManagedCamera", &CameraManagerExampleUI::TransitionToManagedCamera);
    type.Method("TransitionToNamedCamera", &CameraManagerExampleUI::TransitionToNamedCamera);
    type.Method("ShortenTransition", &CameraManagerExampleUI::ShortenTransition);
    type.Method("PlayShake", &CameraManagerExampleUI::PlayShake);
}

void CameraManagerExampleUI::TransitionToManagedCamera()
{
    // Not checked for null, because Describe makes the field required.
    _managedCamera->Transition();
}

void CameraManagerExampleUI::TransitionToNamedCamera()
{
    // When the active scene has no such camera, the lookup logs the error and the handler does
    // nothing.
    if (const auto camera = CameraManager::Instance()->GetManagedCamera(NamedCamera))
        camera->TransitionBySpeed(TravelSpeed, {});
}

void CameraManagerExampleUI::ShortenTransition()
{
    // Static, so it needs neither the manager nor a reference to the transition.
    Transition::UpdateDuration(ShortDuration);
}

void CameraManagerExampleUI::PlayShake()
{
    _shake->Play();
}

} // namespace PlinkardTools::CameraManager::Example::Scripts

/*
 * Declares a component whose handlers take no arguments, so that a button needs to pass nothing;
 * what they act on comes from the fields set in content.
 */
#pragma once

#include "PlinkardTools/CameraManager/ManagedCamera.h"
#include "PlinkardTools/CameraManager/Shake.h"

namespace PlinkardTools::CameraManager::Example::Scripts {

using namespace PlinkardTools::CameraManager::Scripts;

/// Four handlers for buttons that show what the camera manager does.
class CameraManagerExampleUI final : public Component {
public:
    // Must equal the name of the camera's scene object, in the active scene, letter for letter.
    static constexpr std::string_view NamedCamera = "SecondCamera";

    static void Describe(TypeBuilder<CameraManagerExampleUI>& type);

    void TransitionToManagedCamera();
    void TransitionToNamedCamera();
    void ShortenTransition();
    void PlayShake();

private:
    Ref<ManagedCamera> _managedCamera;
    Ref<Transition> _transitionOverride;
    Curve _animationCurve = Curve::Linear();
    Ref<Shake> _shake;
};

} // namespace PlinkardTools::CameraManager::Example::Scripts

#pragma once

#include "Engine/Scene/Component.h"
#include "PlinkardTools/CameraManager/RunningShakes.h"
#include "PlinkardTools/CameraManager/Transition.h"

#include <map>

class CameraBrain;

namespace PlinkardTools::CameraManager::Scripts {

/// Sits on the real camera. It knows the managed cameras by name, makes one of them live at a time, and shakes the
/// view. The first one created is the `Instance`; a later one destroys its own scene object.
class CameraManager final : public Component {
public:
    using UpdateDurationTypes = PlinkardTools::CameraManager::Scripts::Transition::UpdateDurationTypes;

    static void Describe(TypeBuilder<CameraManager>& type);

    static Ref<CameraManager> Instance() { return _instance; }

    Ref<Camera> GetCamera() const { return _camera; }
    Ref<CameraBrain> GetCameraBrain() const { return _cameraBrain; }
    Ref<class Transition> DefaultTransition() const { return _defaultTransition; }
    /// The target of the latest transition, from the moment that it starts.
    Ref<ManagedCamera> CurrentManagedCamera() const { return _currentManagedCamera; }

    /// By its object's name, in the active scene. Logs an error when there is none.
    Ref<ManagedCamera> GetManagedCamera(std::string_view cameraName) const;
    /// Takes the place of a namesake in the same scene.
    void AddManagedCamera(ManagedCamera& camera);
    void RemoveManagedCamera(ManagedCamera& camera);

    /// Makes the camera live; with no transition, the view cuts to it. The callback, which may be empty, never comes
    /// when the camera is current already or another transition starts first.
    void Transition(Ref<ManagedCamera> camera, Ref<class Transition> transition, Action callback);
    void Transition(Ref<ManagedCamera> camera, float duration, Action callback);
    void Transition(Ref<ManagedCamera> camera, float duration, BlendShape shape, Action callback);

    void TransitionBySpeed(Ref<ManagedCamera> camera, float speed, Action callback);
    void TransitionBySpeed(Ref<ManagedCamera> camera, float speed, float maxDuration, Action callback);
    void TransitionBySpeed(Ref<ManagedCamera> camera, float speed, BlendShape shape, Action callback);
    void TransitionBySpeed(Ref<ManagedCamera> camera, float speed, float maxDuration, BlendShape shape,
                           Action callback);

    /// Seconds from where the real camera is now.
    float DurationFromSpeed(Ref<ManagedCamera> camera, float speed, float maxDuration) const;
    static void UpdateCurrentTransitionDuration(float duration, UpdateDurationTypes type = UpdateDurationTypes::Both);

    static const std::vector<Ref<Shake>>& Shakes() { return RunningShakes::All(); }
    /// Each returns the running copy. Without a duration, it loops until it is stopped.
    static Ref<Shake> ShakePlay(Ref<Shake> shake) { return RunningShakes::Play(*shake); }
    static Ref<Shake> ShakePlay(Shake::SmoothTypes smooth, Shake::NoiseTypes noise, Vec3 moveExtent, Vec3 rotateExtent,
                                float speed, std::optional<float> duration = {});
    static void ShakeStopAll(bool immediate = false) { RunningShakes::StopAll(immediate); }

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    void EndCurrentTransition();

    static inline Ref<CameraManager> _instance;

    bool _dontDestroyOnLoad = true;
    Ref<Camera> _camera;
    Ref<CameraBrain> _cameraBrain;
    Ref<class Transition> _defaultTransition;

    Ref<ManagedCamera> _currentManagedCamera;
    std::map<std::uint32_t, Ref<ManagedCamera>> _managedCameras;
    /// Its own copy.
    Ref<class Transition> _currentTransition;
};

} // namespace PlinkardTools::CameraManager::Scripts

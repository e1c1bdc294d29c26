/*
 * Moves the view between managed cameras with one transition at a time, and applies the running
 * shakes in the late update. Managed cameras register under a hash of their scene's and object's
 * names, and lookups use the active scene. The duration and speed overloads of Transition build a
 * temporary transition and end in the overload that takes a transition object, which plays a copy
 * of its own. The static instance is the first manager created, and managed cameras reach it
 * through that.
 */
#include "PlinkardTools/CameraManager/CameraManager.h"

#include "Engine/Engine.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/VirtualCamera/CameraBrain.h"
#include "PlinkardTools/CameraManager/ManagedCamera.h"

namespace PlinkardTools::CameraManager::Scripts {

REGISTER_TYPE(CameraManager);

namespace {

/// The FNV-1a hash of the two names.
std::uint32_t KeyOf(const Scene& scene, std::string_view cameraName)
{
    std::uint32_t hash = 2166136261u;
    // Unsigned arithmetic wraps modulo 2^32, as the hash needs, and unsigned char keeps bytes
    // above 127 from being sign-extended. The scene name comes first for storing and for looking
    // up alike.
    for (const unsigned char letter : scene.Name() + std::string(cameraName))
        hash = (hash ^ letter) * 16777619u;
    return hash;
}

} // namespace

void CameraManager::Describe(TypeBuilder<CameraManager>& type)
{
    type.Requires<Camera>();
    type.Requires<CameraBrain>();
    type.Field("_dontDestroyOnLoad", &CameraManager::_dontDestroyOnLoad);
    // Both are replaced, as the manager is created, by those on its object, which it requires.
    type.Field("camera", &CameraManager::_camera).With(Optional{});
    type.Field("cameraBrain", &CameraManager::_cameraBrain).With(Optional{});
    // With none, a managed camera that has none of its own cuts to its view.
    type.Field("defaultTransition", &CameraManager::_defaultTransition).With(Optional{});
}

void CameraManager::OnCreate()
{
    // A later manager leaves before it touches the instance or fetches its components.
    if (_instance) {
        Destroy(GetSceneObject());
        return;
    }
    _instance = this;
    if (_dontDestroyOnLoad)
        GetSceneObject().KeepAcrossLoads();

    // Not left to the start hook, since a managed camera may become live as it is created.
    _camera = GetComponent<Camera>();
    _cameraBrain = GetComponent<CameraBrain>();
}

void CameraManager::OnLateUpdate()
{
    // A duplicate may not have fetched its camera, and the shakes should be applied once per
    // frame.
    if (_instance == this)
        RunningShakes::ApplyTo(*_camera);
}

void CameraManager::OnDestroy()
{
    EndCurrentTransition();
}

Ref<ManagedCamera> CameraManager::GetManagedCamera(std::string_view cameraName) const
{
    const auto found = _managedCameras.find(KeyOf(Scenes::Active(), cameraName));
    if (found != _managedCameras.end())
        return found->second;
    Log::Error("Unable to find camera {}!", cameraName);
    return {};
}

void CameraManager::AddManagedCamera(ManagedCamera& camera)
{
    // The key is taken now, so an object renamed later is still found only under its old name.
    _managedCameras[KeyOf(camera.GetSceneObject().GetScene(), camera.Name())] = camera;
}

void CameraManager::RemoveManagedCamera(ManagedCamera& camera)
{
    // By camera, not by key: when a scene is reloaded, the old camera goes after its namesake has registered.
    std::erase_if(_managedCameras, [&](const auto& entry) { return entry.second == &camera; });
}

void CameraManager::Transition(Ref<ManagedCamera> camera, Ref<class Transition> transition, Action callback)
{
    // A transition already running towards this camera goes on undisturbed.
    if (camera == _currentManagedCamera)
        return;
    if (!transition) {
        // This overload creates a transition of zero length and calls back in with it, so the
        // second pass does not come here again.
        Transition(camera, 0, BlendStyle::Cut, std::move(callback));
        return;
    }

    // The copy lets callers destroy their transition as soon as this returns, as the duration
    // overload does. It is made before the running one is ended, so the argument is still alive
    // even if it is that one.
    const auto copy = Instantiate(transition);
    EndCurrentTransition();
    _currentTransition = copy;
    // Current before it plays, since the callback may come at once and start another transition.
    const auto outgoing = std::exchange(_currentManagedCamera, camera);
    copy->Play(outgoing, camera, std::move(callback));
}

void CameraManager::EndCurrentTransition()
{
    if (_currentTransition)
        _currentTransition->Kill();
    Destroy(_currentTransition);
}

void CameraManager::Transition(Ref<ManagedCamera> camera, float duration, Action callback)
{
    Transition(camera, duration, BlendShape(), std::move(callback));
}

void CameraManager::Transition(Ref<ManagedCamera> camera, float duration, BlendShape shape, Action callback)
{
    const auto transition = Transition::Create(duration, std::move(shape));
    Transition(camera, transition, std::move(callback));
    Destroy(transition);
}

void CameraManager::TransitionBySpeed(Ref<ManagedCamera> camera, float speed, Action callback)
{
    TransitionBySpeed(camera, speed, Math::Infinity, BlendShape(), std::move(callback));
}

void CameraManager::TransitionBySpeed(Ref<ManagedCamera> camera, float speed, float maxDuration, Action callback)
{
    TransitionBySpeed(camera, speed, maxDuration, BlendShape(), std::move(callback));
}

void CameraManager::TransitionBySpeed(Ref<ManagedCamera> camera, float speed, BlendShape shape, Action callback)
{
    TransitionBySpeed(camera, speed, Math::Infinity, std::move(shape), std::move(callback));
}

void CameraManager::TransitionBySpeed(Ref<ManagedCamera> camera, float speed, float maxDuration, BlendShape shape,
                                      Action callback)
{
    // The duration is fixed here, from the real camera's position at the call, which in
    // mid-transition lies between two cameras.
    Transition(camera, DurationFromSpeed(camera, speed, maxDuration), std::move(shape), std::move(callback));
}

float CameraManager::DurationFromSpeed(Ref<ManagedCamera> camera, float speed, float maxDuration) const
{
    const Vec3 goal = camera->GetVirtualCameraBase()->GetTransform().Position();
    const float distance = glm::distance(GetTransform().Position(), goal);
    // At 10 units and speed 5 this gives 2 seconds, or 1.5 if that is the maximum. A distance of
    // zero gives 0 without dividing, since 0 / 0 would not be a number. An infinite maximum sets
    // no limit.
    return std::min(distance > 0 ? distance / speed : 0, maxDuration);
}

void CameraManager::UpdateCurrentTransitionDuration(float duration, UpdateDurationTypes type)
{
    Transition::UpdateDuration(duration, type);
}

Ref<Shake> CameraManager::ShakePlay(Shake::SmoothTypes smooth, Shake::NoiseTypes noise, Vec3 moveExtent,
                                    Vec3 rotateExtent, float speed, std::optional<float> duration)
{
    // The presence of a duration decides the looping: none passes true and 0, while 0.5 passes
    // false and 0.5.
    const auto shake = Shake::Create(smooth, noise, moveExtent, rotateExtent, speed, !duration, duration.value_or(0));
    const auto running = ShakePlay(shake);
    // Only the template goes; the caller gets the running copy.
    Destroy(shake);
    return running;
}

} // namespace PlinkardTools::CameraManager::Scripts

/*
 * Once a frame, brings the virtual cameras up to date, finds the foremost one and has each enabled
 * brain copy its blended shot to the transform and `Camera` on the same object. Impulses are added
 * after blending, so they never enter the shot that a later blend starts from.
 */
#include "Engine/VirtualCamera/CameraBrain.h"

#include "Engine/Core/Roster.h"
#include "Engine/Engine.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/FrameLoop.h"
#include "Engine/VirtualCamera/ImpulseSource.h"

REGISTER_TYPE(CameraBrain);

namespace {

Roster<CameraBrain> brains;
const FrameSystem cameraSystem(FramePhase::VirtualCameras, &CameraBrain::UpdateAll);

/// Of the impulses' kicks: even the strongest leaves the view on what the player is fighting.
constexpr Range ImpulseGains{0, 10};

} // namespace

void CameraBrain::Describe(TypeBuilder<CameraBrain>& type)
{
    type.Requires<Camera>();
    type.Field("defaultBlend", &CameraBrain::defaultBlend);
    type.Field("impulseGain", &CameraBrain::impulseGain).With(ImpulseGains);
}

void CameraBrain::UpdateAll()
{
    // Must come before the brains show anything, since they read the states that this refreshes.
    VirtualCameraBase::AdvanceAll();
    const auto foremost = VirtualCameraBase::Foremost();
    brains.ForEach([&](CameraBrain& brain) { brain.Show(foremost); });
}

void CameraBrain::OnEnable()
{
    brains.Add(*this);
}

void CameraBrain::OnDisable()
{
    brains.Remove(*this);
    // Forgets the live camera, so a brain enabled again cuts to its shot and does not blend from a
    // stale one.
    _blender.Reset();
}

void CameraBrain::Show(Ref<VirtualCameraBase> foremost)
{
    if (!foremost) {
        _blender.Reset();
        return;
    }

    const CameraState state = _blender.Show(*foremost, defaultBlend);
    // The displacement is in the camera's own axes, so the shot's rotation turns it into world
    // axes first.
    GetTransform().SetPosition(state.position + state.rotation * (ImpulseSource::Displacement() * impulseGain));
    GetTransform().SetRotation(state.rotation);

    Camera& camera = *GetComponent<Camera>();
    camera.orthographicSize = state.lens.orthographicSize;
    camera.fieldOfView = state.lens.fieldOfView;
}

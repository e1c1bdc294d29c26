#include "Engine/VirtualCamera/VirtualCamera.h"

#include "Engine/Engine.h"
#include "Engine/VirtualCamera/CameraNoise.h"

REGISTER_TYPE(VirtualCamera);
REGISTER_TYPE(Transposer);

namespace {

/// The share of a lag that is left after the damping time.
constexpr float Residue = 0.01f;
/// Seconds in which the camera makes up all but that share of its lag. Slower, it trails a running player off the
/// screen, and one of an hour all but stands still.
constexpr Range Dampings{0, 10};

Vec3 Trail(std::optional<Vec3> point, Vec3 goal, Vec3 damping)
{
    for (int axis = 0; point && axis < 3; ++axis) {
        if (damping[axis] > 0)
            goal[axis] += ((*point)[axis] - goal[axis]) * std::pow(Residue, Time::Delta() / damping[axis]);
    }
    return goal;
}

} // namespace

void VirtualCamera::Describe(TypeBuilder<VirtualCamera>& type)
{
    type.Base<VirtualCameraBase>();
    type.Field("lens", &VirtualCamera::lens);
    type.Field("lookAtOffset", &VirtualCamera::lookAtOffset).With(Ranges::Position);
    type.Field("lookAtDamping", &VirtualCamera::lookAtDamping).With(Dampings);
}

void Transposer::Describe(TypeBuilder<Transposer>& type)
{
    type.Field("offset", &Transposer::offset).With(Ranges::Position);
    type.Field("damping", &Transposer::damping).With(Dampings);
}

void VirtualCamera::OnEnable()
{
    VirtualCameraBase::OnEnable();
    _followed.reset();
    _faced.reset();
}

CameraState VirtualCamera::ComputeState()
{
    Move();
    Aim();

    CameraState state{GetTransform().Position(), GetTransform().Rotation(), lens};
    if (const auto noise = GetComponent<CameraNoise>(); noise && noise->IsEnabled())
        noise->Shake(state, Time::Delta());
    return state;
}

void VirtualCamera::Move()
{
    const auto body = GetComponent<Transposer>();
    if (const auto target = FollowTarget(); target && body && body->IsEnabled()) {
        _followed = Trail(_followed, target->Position(), body->damping);
        GetTransform().SetPosition(*_followed + body->offset);
    }
}

void VirtualCamera::Aim()
{
    if (const auto target = LookAtTarget()) {
        _faced = Trail(_faced, target->Position(), lookAtDamping);
        GetTransform().LookAt(*_faced + lookAtOffset);
    }
}

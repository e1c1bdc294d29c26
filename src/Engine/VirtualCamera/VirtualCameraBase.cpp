/*
 * Keeps a roster of enabled virtual cameras and refreshes their shots once a frame, children
 * before parents. Only cameras without an enabled parent camera compete to be foremost; the others
 * are left to their parent. Missing targets are looked up through the same parent links.
 */
#include "Engine/VirtualCamera/VirtualCameraBase.h"

#include "Engine/Core/Roster.h"
#include "Engine/Engine.h"

REGISTER_TYPE(VirtualCameraBase);

namespace {

Roster<VirtualCameraBase> enabledCameras;

Ref<VirtualCameraBase> EnabledCameraOn(Ref<Transform> transform)
{
    // A disabled camera counts as none, so disabling a parent makes its enabled children compete
    // on their own.
    const auto camera = transform ? transform->GetComponent<VirtualCameraBase>() : nullptr;
    return camera && camera->IsActiveAndEnabled() ? camera : nullptr;
}

} // namespace

void VirtualCameraBase::Describe(TypeBuilder<VirtualCameraBase>& type)
{
    type.Field("priority", &VirtualCameraBase::priority).With(Ranges::Free);
    // Without its own, a camera takes its parent camera's, and without any it stays where it is.
    type.Field("follow", &VirtualCameraBase::follow).With(Optional{});
    type.Field("lookAt", &VirtualCameraBase::lookAt).With(Optional{});
}

Ref<VirtualCameraBase> VirtualCameraBase::Foremost()
{
    Ref<VirtualCameraBase> best;
    enabledCameras.ForEach([&](VirtualCameraBase& camera) {
        // With `>=`, a camera visited later wins a tie.
        if ((!best || camera.priority >= best->priority) && !camera.ParentCamera())
            best = camera;
    });
    return best;
}

void VirtualCameraBase::AdvanceAll()
{
    enabledCameras.ForEach([](VirtualCameraBase& camera) {
        // Children are reached through their parent's `Advance`; starting from them here as well
        // would move them on twice in a frame.
        if (!camera.ParentCamera())
            camera.Advance();
    });
}

void VirtualCameraBase::Advance()
{
    for (int i = 0; i < GetTransform().ChildCount(); ++i) {
        if (const auto child = ChildCamera(i))
            child->Advance();
    }
    // Comes last because `ComputeState` may read the children's states, which must be this
    // frame's.
    RefreshState();
}

Ref<Transform> VirtualCameraBase::FollowTarget() const
{
    const auto parent = follow ? nullptr : ParentCamera();
    // Climbs until a camera has its own target or no enabled parent camera is left, which gives
    // null.
    return parent ? parent->FollowTarget() : follow;
}

Ref<Transform> VirtualCameraBase::LookAtTarget() const
{
    const auto parent = lookAt ? nullptr : ParentCamera();
    return parent ? parent->LookAtTarget() : lookAt;
}

Ref<VirtualCameraBase> VirtualCameraBase::ChildCamera(int index) const
{
    // An index past the last child gives null, so a list longer than the children, such as a
    // mixing camera's weights, does no harm.
    return index < GetTransform().ChildCount() ? EnabledCameraOn(GetTransform().Child(index)) : nullptr;
}

Ref<VirtualCameraBase> VirtualCameraBase::ParentCamera() const
{
    return EnabledCameraOn(GetTransform().Parent());
}

void VirtualCameraBase::OnEnable()
{
    // Gives `State` a pose to return before the first refresh, and a camera that holds its last
    // shot somewhere to start.
    _state.position = GetTransform().Position();
    _state.rotation = GetTransform().Rotation();
    enabledCameras.Add(*this);
}

void VirtualCameraBase::OnDisable()
{
    enabledCameras.Remove(*this);
}

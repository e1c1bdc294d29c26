/*
 * Looks for ground beneath a transform with a ray, and turns a wanted body rotation into the
 * target that a configurable joint expects. The two public forms for world and local space check
 * the joint's setting, then share SetTargetRotationInternal.
 */
#include "Engine/Engine.h"
#include "Engine/Physics/ConfigurableJoint.h"
#include "Engine/Physics/Physics.h"
#include "_Game/Boot/Utilities/Utilities.h"

namespace Utilities {

bool IsGrounded(const Transform& transform, float distance, Vec3 offset)
{
    // From a little higher, since a ray misses a collider that it starts in.
    constexpr float Lift = 0.1f;
    // Down is the transform's own, so a tilted body looks along its tilt. The lift is added to the
    // length again below: a distance of 1 casts 1.1 from 0.1 higher.
    const Ray down{transform.Position() + offset + transform.Up() * Lift, -transform.Up()};
    // All hits are needed, since a trigger or the body's own collider may come before the ground.
    return std::ranges::any_of(Physics::RaycastAll(down, distance + Lift), [&](const RaycastHit& hit) {
        return !hit.collider->IsTrigger() && !IsYourself(transform, hit.collider->GetTransform());
    });
}

void SetTargetRotation(ConfigurableJoint& joint, Quat targetWorldRotation, Quat startWorldRotation)
{
    if (!joint.IsConfiguredInWorldSpace()) {
        Log::Write(LogType::Error,
                   "SetTargetRotation must be used with joints that are configured in world space. For local space "
                   "joints, use SetTargetRotationLocal.",
                   &joint);
    }
    SetTargetRotationInternal(joint, targetWorldRotation, startWorldRotation, Space::World);
}

void SetTargetRotationLocal(ConfigurableJoint& joint, Quat targetLocalRotation, Quat startLocalRotation)
{
    if (joint.IsConfiguredInWorldSpace()) {
        Log::Write(LogType::Error,
                   "SetTargetRotationLocal should not be used with joints that are configured in world space. For "
                   "world space joints, use SetTargetRotation.",
                   &joint);
    }
    SetTargetRotationInternal(joint, targetLocalRotation, startLocalRotation, Space::Self);
}

void SetTargetRotationInternal(ConfigurableJoint& joint, Quat target, Quat start, Space space)
{
    // The two axes must not be parallel, or their cross product is zero and gives no direction.
    const Vec3 forward = Normalized(glm::cross(joint.GetAxis(), joint.SecondaryAxis()));
    const Quat jointSpace = LookRotation(forward, Normalized(glm::cross(forward, joint.GetAxis())));
    // Quaternion products depend on their order, so the two spaces cannot share one formula. Where
    // target equals start, both give no rotation.
    const Quat back = space == Space::World ? start * glm::inverse(target) : glm::inverse(target) * start;
    // Expresses that turn in the joint's own axes.
    joint.SetTargetRotation(glm::inverse(jointSpace) * back * jointSpace);
}

} // namespace Utilities

#pragma once

#include "Engine/Physics/Rigidbody.h"

#include <optional>

/// Pins its object's body to another, or to the world, at an anchor. It may limit how far the body turns, and a
/// spring may turn it towards a target. The pose at its first physics step is the rest pose.
///
/// The joint's own space has x along the axis and y towards the secondary axis.
class ConfigurableJoint final : public PhysicsComponent<ConfigurableJoint> {
public:
    static void Describe(TypeBuilder<ConfigurableJoint>& type);

    Vec3 GetAxis() const { return _axis; }
    Vec3 SecondaryAxis() const { return _secondaryAxis; }
    /// Whether the two axes are the world's rather than the object's.
    bool IsConfiguredInWorldSpace() const { return _configuredInWorldSpace; }

    /// How the connected side should lie as seen from this one, in the joint's space: the body itself turns from
    /// its rest pose by the inverse.
    Quat TargetRotation() const { return _targetRotation; }
    void SetTargetRotation(Quat rotation) { _targetRotation = rotation; }

private:
    friend class JointLink;
    friend class PhysicsWorld;

    /// The joint's space as seen from each of its two sides, unscaled.
    struct RestPose {
        Vec3 ownPosition;
        Quat ownRotation;
        Vec3 connectedPosition;
        Quat connectedRotation;
    };

    const RestPose& Rest();

    Ref<Rigidbody> _connectedBody;
    Vec3 _anchor;
    Vec3 _axis = Axis::Right;
    Vec3 _secondaryAxis = Axis::Up;
    bool _configuredInWorldSpace = false;
    /// Degrees either way, about the axis and away from it.
    float _twistLimit = 180;
    float _swingLimit = 180;
    Quat _targetRotation;
    /// Angular acceleration for each radian off the target, and for each radian a second.
    float _spring = 0;
    float _damper = 0;
    std::optional<RestPose> _rest;
};

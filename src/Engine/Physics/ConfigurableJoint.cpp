#include "Engine/Physics/ConfigurableJoint.h"

#include "Engine/Scene/SceneObject.h"

REGISTER_TYPE(ConfigurableJoint);

void ConfigurableJoint::Describe(TypeBuilder<ConfigurableJoint>& type)
{
    type.Requires<Rigidbody>();
    // Without one, the body is held to the world.
    type.Field("connectedBody", &ConfigurableJoint::_connectedBody).With(Optional{});
    type.Field("anchor", &ConfigurableJoint::_anchor).With(Ranges::Position);
    type.Field("axis", &ConfigurableJoint::_axis).With(Ranges::Direction);
    type.Field("secondaryAxis", &ConfigurableJoint::_secondaryAxis).With(Ranges::Direction);
    type.Field("configuredInWorldSpace", &ConfigurableJoint::_configuredInWorldSpace);
    // Degrees either way; 180 leaves it free.
    type.Field("twistLimit", &ConfigurableJoint::_twistLimit).With(Range{0, 180});
    type.Field("swingLimit", &ConfigurableJoint::_swingLimit).With(Range{0, 180});
    type.Field("targetRotation", &ConfigurableJoint::_targetRotation);
    // The turn is solved for the end of the step, so even a very stiff spring stays stable; one below 0 would push
    // the body away from its target for ever.
    type.Field("spring", &ConfigurableJoint::_spring).With(Range::AtLeast(0));
    type.Field("damper", &ConfigurableJoint::_damper).With(Range::AtLeast(0));
}

const ConfigurableJoint::RestPose& ConfigurableJoint::Rest()
{
    if (_rest)
        return *_rest;

    const Transform& own = GetTransform();
    const Vec3 forward = glm::cross(_axis, _secondaryAxis);
    const Quat axes = LookRotation(forward, glm::cross(forward, _axis));
    const Quat rotation = _configuredInWorldSpace ? axes : own.Rotation() * axes;
    const Vec3 position = own.TransformPoint(_anchor);

    const auto seenFrom = [&](const Transform& side) {
        return std::pair(side.InverseTransformDirection(position - side.Position()),
                         glm::conjugate(side.Rotation()) * rotation);
    };
    const auto [ownPosition, ownRotation] = seenFrom(own);
    const auto [otherPosition, otherRotation] =
        _connectedBody ? seenFrom(_connectedBody->GetTransform()) : std::pair(position, rotation);
    return _rest.emplace(RestPose{ownPosition, ownRotation, otherPosition, otherRotation});
}

#include "Engine/Physics/ConfigurableJoint.h"

#include "Engine/Scene/SceneObject.h"

REGISTER_TYPE(ConfigurableJoint);

void ConfigurableJoint::Describe(TypeBuilder<ConfigurableJoint>& type)
{
    type.Requires<Rigidbody>();
    type.Field("connectedBody", &ConfigurableJoint::_connectedBody);
    type.Field("anchor", &ConfigurableJoint::_anchor);
    type.Field("axis", &ConfigurableJoint::_axis);
    type.Field("secondaryAxis", &ConfigurableJoint::_secondaryAxis);
    type.Field("configuredInWorldSpace", &ConfigurableJoint::_configuredInWorldSpace);
    type.Field("twistLimit", &ConfigurableJoint::_twistLimit);
    type.Field("swingLimit", &ConfigurableJoint::_swingLimit);
    type.Field("targetRotation", &ConfigurableJoint::_targetRotation);
    type.Field("spring", &ConfigurableJoint::_spring);
    type.Field("damper", &ConfigurableJoint::_damper);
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

#pragma once

#include "Engine/Physics/ConfigurableJoint.h"
#include "Engine/Physics/Internal/PhysicsActor.h"

/// A joint in Bullet's world. It must go before either of its actors does.
class JointLink {
public:
    /// With no `connected` actor it holds on to the world.
    JointLink(btDynamicsWorld& world, ConfigurableJoint& joint, PhysicsActor& own, PhysicsActor* connected);
    JointLink(const JointLink&) = delete;
    ~JointLink();

    /// Whether the joint is still enabled, and both actors take part in the coming step.
    bool IsCurrent(PhysicsId id) const;

    /// Before each step, once the actors are in place.
    void Update();

private:
    void TurnTowardsTarget();

    btDynamicsWorld& _world;
    Ref<ConfigurableJoint> _joint;
    PhysicsActor& _own;
    PhysicsActor* _connected;
    btRigidBody _ground{0, nullptr, nullptr};
    btConeTwistConstraint _constraint;
};

/*
 * Ties a joint to one Bullet constraint, which is in the world for as long as the link lives.
 * `Update` takes the frames and limits anew from the joint, then applies its spring and damper as
 * an impulse of its own. It uses the joint unchecked, so `IsCurrent` must hold first.
 */
#include "Engine/Physics/Internal/JointLink.h"

#include "Engine/Core/Time.h"

JointLink::JointLink(btDynamicsWorld& world, ConfigurableJoint& joint, PhysicsActor& own, PhysicsActor* connected)
    : _world(world), _joint(joint), _own(own), _connected(connected),
      _constraint(own.Native(), connected ? connected->Native() : _ground, btTransform::getIdentity(),
                  btTransform::getIdentity())
{
    _world.addConstraint(&_constraint, /*disableCollisionsBetweenLinkedBodies=*/true);
}

JointLink::~JointLink()
{
    _world.removeConstraint(&_constraint);
}

bool JointLink::IsCurrent(PhysicsId id) const
{
    return _joint && _joint->IsActiveAndEnabled() && _joint->GetPhysicsId() == id && _own.IsBegun() &&
           (!_connected || _connected->IsBegun());
}

void JointLink::Update()
{
    const auto& rest = _joint->Rest();
    const btTransform connectedFrame = ToBullet(rest.connectedPosition, rest.connectedRotation);
    // The rest pose is relative to each object, while Bullet measures frames from the centre of
    // mass. Without a connected body the pose is already in world space and goes in as it is.
    _constraint.setFrames(_own.ToMassSpace(ToBullet(rest.ownPosition, rest.ownRotation)),
                          _connected ? _connected->ToMassSpace(connectedFrame) : connectedFrame);

    // Bullet takes a narrower swing for a hinge.
    constexpr float MinSwing = 3;
    // A limit of 90 becomes about 1.57 radians, and 180 becomes a number too large to be reached.
    const auto span = [](float degrees) { return degrees < 180 ? glm::radians(degrees) : BT_LARGE_FLOAT; };
    const float swing = span(std::max(_joint->_swingLimit, MinSwing));
    _constraint.setLimit(swing, swing, span(_joint->_twistLimit));

    // If neither side has an inverse mass, nothing can give way, and the spring would have to
    // invert a matrix of zeros.
    const bool canMove = _constraint.getRigidBodyA().getInvMass() + _constraint.getRigidBodyB().getInvMass() > 0;
    _constraint.setEnabled(canMove);
    if (canMove && (_joint->_spring > 0 || _joint->_damper > 0))
        TurnTowardsTarget();
}

void JointLink::TurnTowardsTarget()
{
    btRigidBody& own = static_cast<btTypedConstraint&>(_constraint).getRigidBodyA();
    btRigidBody& other = static_cast<btTypedConstraint&>(_constraint).getRigidBodyB();
    const Quat ownFrame = FromBullet((own.getWorldTransform() * _constraint.getAFrame()).getRotation());
    const Quat otherFrame = FromBullet((other.getWorldTransform() * _constraint.getBFrame()).getRotation());

    // The target is the connected side as seen from this one, so this side should lie at
    // `otherFrame` times its inverse; the rest is the turn from here to there.
    Quat turn = otherFrame * glm::conjugate(_joint->TargetRotation()) * glm::conjugate(ownFrame);
    // Both signs mean the same rotation, but a positive w takes the short way: 10 degrees back
    // instead of 350 forward.
    if (turn.w < 0)
        turn = -turn;
    const Vec3 axis(turn.x, turn.y, turn.z);
    const btVector3 error = ToBullet(Normalized(axis) * 2.0f * std::atan2(glm::length(axis), turn.w));

    // Solved for the end of the step, which keeps even a very stiff spring stable.
    constexpr float Step = Time::FixedDelta;
    // The spring's share counts the angle that the new spin will cover within this step. From
    // rest, even an enormous spring gives at most error / `Step`, which closes the gap once
    // without overshooting.
    const float damping = (_joint->_damper + _joint->_spring * Step) * Step;
    const btVector3 spin = own.getAngularVelocity() - other.getAngularVelocity();
    const btVector3 change = (error * _joint->_spring * Step - spin * damping) / (1 + damping);
    // Spring and damper set accelerations, so the change is scaled by the inertia of the pair. A
    // side that cannot turn adds nothing to the sum, and the other takes the whole change.
    const btVector3 impulse = (own.getInvInertiaTensorWorld() + other.getInvInertiaTensorWorld()).inverse() * change;
    own.applyTorqueImpulse(impulse);
    other.applyTorqueImpulse(-impulse);
}

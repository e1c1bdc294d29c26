/*
 * Keeps one Bullet rigid body in line with the colliders it is told of, step after step. A Begin
 * call records the wanted traits and pose and empties the list of wanted parts, AddCollider
 * appends to that list, and Commit compares it all with what was last built, rebuilds on a
 * difference, and hands over the pose and velocities. After the step, WriteBack carries the result
 * to the transform and the Rigidbody. The engine's poses are about the transform's origin and
 * Bullet's about the centre of mass; _massFrame converts between them.
 */
#include "Engine/Physics/Internal/PhysicsActor.h"

#include "Engine/Core/Time.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/SceneObject.h"

namespace {

/// Bullet multiplies the two sides' values, which makes 0.6.
constexpr float Friction = 0.775f;
/// Of a body with no collider, for each unit of its mass: that of a ball one unit across.
constexpr float BareInertia = 0.1f;

} // namespace

PhysicsActor::PhysicsActor(btDynamicsWorld& world) : _world(world)
{
    _native.setUserPointer(this);
    _native.setFriction(Friction);
    // Without this flag, addRigidBody would replace the body's gravity with the world's. Commit
    // sets it for each body instead.
    _native.setFlags(_native.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // Any transform may be moved at any time, and a sleeper would not notice its floor go.
    _native.setActivationState(DISABLE_DEACTIVATION);
}

PhysicsActor::~PhysicsActor()
{
    if (_native.isInWorld())
        _world.removeRigidBody(&_native);
}

const PhysicsActor& PhysicsActor::Of(const btCollisionObject& object)
{
    return *static_cast<const PhysicsActor*>(object.getUserPointer());
}

void PhysicsActor::BeginAsBody(Rigidbody& body)
{
    const bool isKinematic = body.IsKinematic();
    Vec3 position = body.GetTransform().Position();
    // 2D bodies are simulated in the plane z = 0. WriteBack keeps the transform's own z, so its
    // depth is not lost.
    if (body.Is2D())
        position.z = 0;
    Begin({isKinematic ? Role::Kinematic : Role::Simulated, body, isKinematic ? 0 : body.Mass(), body.Is2D()}, position,
          body.GetTransform().Rotation());
}

void PhysicsActor::BeginAsLoneCollider(Collider& collider, Ref<Rigidbody> carrier)
{
    const ColliderVolume volume = collider.Volume();
    Begin({collider.IsTrigger() ? Role::Trigger : Role::Scenery, carrier, 0, collider.Is2D()}, volume.position,
          volume.rotation);
    _wantedParts.push_back({collider, {volume.kind, volume.halfSize, Vec3(), Quat()}});
}

void PhysicsActor::Begin(const Traits& traits, Vec3 position, Quat rotation)
{
    _wantedTraits = traits;
    _wantedParts.clear();
    _position = position;
    _rotation = rotation;
    _isBegun = true;
}

void PhysicsActor::AddCollider(Collider& collider)
{
    ColliderVolume volume = collider.Volume();
    // From world space to the actor's: with an unturned body at x = 2, a collider at x = 5 is
    // stored at x = 3. This needs the pose that Begin set earlier in the same step, and a rotation
    // of unit length, whose conjugate is its inverse.
    volume.position = glm::conjugate(_rotation) * (volume.position - _position);
    volume.rotation = glm::conjugate(_rotation) * volume.rotation;
    _wantedParts.push_back({collider, volume});
}

bool PhysicsActor::Commit()
{
    // Clearing the flag here means that an actor has to be begun again before the next Commit, or
    // it counts as gone.
    if (!std::exchange(_isBegun, false))
        return false;
    if (!_compound || _traits != _wantedTraits || !std::ranges::equal(_parts, _wantedParts, &IsSame))
        Rebuild();

    const btTransform pose = ToBullet(_position, _rotation) * _massFrame;
    if (_traits.role != Role::Simulated) {
        // The interpolation transform stays where the last step left it. Bullet takes a kinematic
        // body's velocity from the gap between the two, which is how it pushes others.
        _native.setWorldTransform(pose);
        return true;
    }
    Rigidbody& body = *_traits.body;
    body.ApplyDrag(Time::FixedDelta);
    _native.setLinearVelocity(ToBullet(body.Velocity()));
    _native.setAngularVelocity(ToBullet(body.AngularVelocity()));
    _native.setGravity(ToBullet(body.UsesGravity() ? Physics::Gravity : Vec3()));
    _native.setCenterOfMassTransform(pose);
    return true;
}

void PhysicsActor::WriteBack() const
{
    Rigidbody& body = *_traits.body;
    Transform& transform = body.GetTransform();
    const btTransform pose = _native.getWorldTransform() * _massFrame.inverse();
    Vec3 position = FromBullet(pose.getOrigin());
    if (_traits.is2D)
        position.z = transform.Position().z;
    transform.SetPosition(position);
    transform.SetRotation(glm::normalize(FromBullet(pose.getRotation())));
    body.SetVelocity(FromBullet(_native.getLinearVelocity()));
    body.SetAngularVelocity(FromBullet(_native.getAngularVelocity()));
}

bool PhysicsActor::Meets(const PhysicsActor& other) const
{
    // Two with no body at all count as having the same one.
    if (_traits.is2D != other._traits.is2D || _traits.body == other._traits.body)
        return false;
    // One trigger or simulated body is enough. Scenery and kinematic bodies do not meet among
    // themselves.
    const auto either = [&](Role role) { return _traits.role == role || other._traits.role == role; };
    return either(Role::Trigger) || either(Role::Simulated);
}

bool PhysicsActor::IsSame(const Part& a, const Part& b)
{
    // The parts come by way of world space, so rounding alone makes them differ a little.
    const auto near = [](Vec3 x, Vec3 y) { return glm::distance(x, y) < 1e-3f; };
    const ColliderVolume& first = a.volume;
    const ColliderVolume& second = b.volume;
    // Two turned axes settle a rotation, and unlike the raw numbers they agree for q and -q, which
    // are the same rotation.
    return a.collider == b.collider && near(first.halfSize, second.halfSize) && near(first.position, second.position) &&
           near(first.rotation * Axis::Up, second.rotation * Axis::Up) &&
           near(first.rotation * Axis::Right, second.rotation * Axis::Right);
}

void PhysicsActor::Rebuild()
{
    // It leaves the world before BuildShape frees the shape it uses. Adding it again also lets
    // Bullet sort it anew as static or moving.
    if (_native.isInWorld())
        _world.removeRigidBody(&_native);
    _traits = _wantedTraits;
    _parts = _wantedParts;

    const btVector3 inertia = BuildShape();
    _native.setCollisionShape(_compound.get());
    _native.setCollisionFlags(_traits.role == Role::Kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT
                              : _traits.role == Role::Trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE
                                                              : 0);
    // This has to follow the collision flags: for a mass of 0 it adds the static flag, which
    // setting them afterwards would wipe out.
    _native.setMassProps(_traits.mass, inertia);
    _native.setLinearFactor(_traits.is2D ? btVector3(1, 1, 0) : btVector3(1, 1, 1));
    _native.setAngularFactor(_traits.is2D ? btVector3(0, 0, 1) : btVector3(1, 1, 1));

    const btTransform pose = ToBullet(_position, _rotation) * _massFrame;
    _native.setCenterOfMassTransform(pose);
    // For a kinematic body the call above leaves this at the old pose, and Bullet would read the
    // jump from there as a velocity.
    _native.setInterpolationWorldTransform(pose);
    _world.addRigidBody(&_native);
}

btVector3 PhysicsActor::BuildShape()
{
    // The compound merely points at its children, which _shapes owns, so it is replaced before
    // they are freed.
    _compound = std::make_unique<btCompoundShape>();
    _shapes.clear();
    for (const Part& part : _parts) {
        _shapes.push_back(MakeShape(part.volume));
        _compound->addChildShape(ToBullet(part.volume.position, part.volume.rotation), _shapes.back().get());
    }

    _massFrame.setIdentity();
    btVector3 inertia = btVector3(1, 1, 1) * BareInertia * _traits.mass;
    if (_traits.role != Role::Simulated || _parts.empty())
        return inertia;

    // Bullet turns a body about the origin of its shape, so that is moved to the centre of mass.
    std::vector<float> masses(_parts.size(), _traits.mass / static_cast<float>(_parts.size()));
    // Parts share the mass equally, whatever their size: a mass of 6 over three parts is 2 each.
    _compound->calculatePrincipalAxisTransform(masses.data(), _massFrame, inertia);
    // The call above only works out the frame. Two equal balls 4 units apart end up 2 units either
    // side of the new origin.
    for (int i = 0; i < _compound->getNumChildShapes(); ++i)
        _compound->updateChildTransform(i, ToMassSpace(_compound->getChildTransform(i)));
    return inertia;
}

#pragma once

#include "Engine/Physics/Internal/BulletTypes.h"
#include "Engine/Physics/Rigidbody.h"

/// One object of Bullet's world: a rigid body with its solid colliders, a trigger, or a piece of scenery. It is told
/// its colliders anew before each step, and rebuilds itself when they differ from what it has.
class PhysicsActor {
public:
    enum class Role { Scenery, Trigger, Kinematic, Simulated };

    explicit PhysicsActor(btDynamicsWorld& world);
    PhysicsActor(const PhysicsActor&) = delete;
    ~PhysicsActor();

    static const PhysicsActor& Of(const btCollisionObject& object);

    void BeginAsBody(Rigidbody& body);
    /// `carrier` is the body that a trigger belongs to.
    void BeginAsLoneCollider(Collider& collider, Ref<Rigidbody> carrier);
    void AddCollider(Collider& collider);
    /// Hands all that to Bullet. False when nothing has begun it since the last step: its component is gone.
    bool Commit();
    bool IsBegun() const { return _isBegun; }

    /// Moves a simulated body's transform to where the step left it.
    void WriteBack() const;

    bool Meets(const PhysicsActor& other) const;
    Role GetRole() const { return _traits.role; }
    Ref<Rigidbody> Body() const { return _traits.body; }
    Collider& ColliderAt(int index) const { return *_parts.at(index).collider; }

    btRigidBody& Native() { return _native; }
    /// From the space of the body's transform, unscaled, to the one about its centre of mass.
    btTransform ToMassSpace(const btTransform& local) const { return _massFrame.inverseTimes(local); }

private:
    struct Traits {
        Role role = Role::Scenery;
        Ref<Rigidbody> body;
        float mass = 0;
        bool is2D = false;

        bool operator==(const Traits&) const = default;
    };

    struct Part {
        Ref<Collider> collider;
        /// Relative to the actor.
        ColliderVolume volume;
    };

    static bool IsSame(const Part& a, const Part& b);

    void Begin(const Traits& traits, Vec3 position, Quat rotation);
    void Rebuild();
    /// Returns the inertia.
    btVector3 BuildShape();

    btDynamicsWorld& _world;
    Traits _traits;
    Traits _wantedTraits;
    std::vector<Part> _parts;
    std::vector<Part> _wantedParts;
    Vec3 _position;
    Quat _rotation;
    bool _isBegun = false;

    std::vector<std::unique_ptr<btCollisionShape>> _shapes;
    std::unique_ptr<btCompoundShape> _compound;
    btTransform _massFrame = btTransform::getIdentity();
    btRigidBody _native{0, nullptr, nullptr};
};

#pragma once

#include "Engine/Physics/Internal/ContactTracker.h"
#include "Engine/Physics/Internal/JointLink.h"

#include <map>

/// Bullet's world, kept in line with the enabled bodies, colliders and joints. It exists only while there are bodies.
class PhysicsWorld final : private btOverlapFilterCallback {
public:
    PhysicsWorld();

    void Step();

private:
    using Actors = std::map<PhysicsId, PhysicsActor>;

    static constexpr unsigned MaxActors = 16384;
    /// Things further out still collide, at a higher cost.
    static constexpr float Extent = 10000;

    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

    PhysicsActor& ActorFor(Actors& actors, PhysicsId id);
    void ReadBodiesAndColliders();
    void ReadJoints();
    void CommitActors();
    void WriteBack();

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    /// Sweep and prune, because Bullet's tree balances itself by address and so finds pairs in a varying order.
    bt32BitAxisSweep3 _broadphase{ToBullet(Vec3(-Extent)), ToBullet(Vec3(Extent)), MaxActors, nullptr,
                                  /*disableRaycastAccelerator=*/true};
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};

    Actors _bodies;
    Actors _loneColliders;
    std::map<PhysicsId, JointLink> _joints;
    ContactTracker _contacts;
    /// The depth in the hierarchy and the id of each simulated body. Kept for its capacity.
    std::vector<std::pair<int, PhysicsId>> _writeOrder;
};

/*
 * Runs Bullet once in each physics phase, fed from the enabled components. The world is made when
 * there is an enabled body and dropped after one last step when there is none. A step gathers
 * bodies and colliders into actors, links joints to them, commits the actors or erases those that
 * were not begun, simulates, writes the poses back and then reports contacts. Actors are told
 * apart by physics id, and joint links refer to them directly, which is why stale links are
 * dropped before actors are.
 */
#include "Engine/Physics/Internal/PhysicsWorld.h"

#include "Engine/Core/Time.h"
#include "Engine/Scene/FrameLoop.h"
#include "Engine/Scene/SceneObject.h"

namespace {

std::unique_ptr<PhysicsWorld> world;

void StepPhysics()
{
    const bool hasBodies = Rigidbody::Enabled().Count() > 0;
    if (hasBodies && !world)
        world = std::make_unique<PhysicsWorld>();
    // Once more after the last body has gone, for the exits.
    if (world)
        world->Step();
    if (!hasBodies)
        world.reset();
}

const FrameSystem physicsSystem(FramePhase::Physics, &StepPhysics);
// Otherwise a world still alive would last until static destruction, whose order across source
// files is not fixed.
const FrameSystem physicsShutdown(FramePhase::Shutdown, [] { world.reset(); });

int DepthOf(const Transform& transform)
{
    return transform.Parent() ? DepthOf(*transform.Parent()) + 1 : 0;
}

} // namespace

PhysicsWorld::PhysicsWorld()
{
    _broadphase.getOverlappingPairCache()->setOverlapFilterCallback(this);
}

void PhysicsWorld::Step()
{
    ReadBodiesAndColliders();
    ReadJoints();
    CommitActors();
    for (auto& [id, link] : _joints)
        link.Update();

    // With no substeps allowed, Bullet takes a single step of exactly this length instead of
    // saving up time and interpolating.
    _world.stepSimulation(Time::FixedDelta, /*maxSubSteps=*/0);

    WriteBack();
    _contacts.Collect(_dispatcher);
    _contacts.Notify();
}

bool PhysicsWorld::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const
{
    const auto actor = [](const btBroadphaseProxy* proxy) -> const PhysicsActor& {
        return PhysicsActor::Of(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
    };
    return actor(a).Meets(actor(b));
}

PhysicsActor& PhysicsWorld::ActorFor(Actors& actors, PhysicsId id)
{
    // Both maps count together, since they share a broadphase sized for MaxActors. An id that
    // already has its actor is still served at the limit.
    if (_bodies.size() + _loneColliders.size() >= MaxActors && !actors.contains(id))
        throw std::length_error(fmt::format("Physics has room for {} bodies and colliders", MaxActors));
    return actors.try_emplace(id, _world).first->second;
}

void PhysicsWorld::ReadBodiesAndColliders()
{
    // Bodies come before colliders, because BeginAsBody empties the list of parts and sets the
    // pose that AddCollider measures from.
    Rigidbody::Enabled().ForEach([&](Rigidbody& body) { ActorFor(_bodies, body.GetPhysicsId()).BeginAsBody(body); });
    Collider::Enabled().ForEach([&](Collider& collider) {
        const Ref<Rigidbody> body = collider.AttachedBody();
        if (body && !collider.IsTrigger())
            ActorFor(_bodies, body->GetPhysicsId()).AddCollider(collider);
        else
            ActorFor(_loneColliders, collider.GetPhysicsId()).BeginAsLoneCollider(collider, body);
    });
}

void PhysicsWorld::ReadJoints()
{
    // Stale links go while their actors still exist, as CommitActors may erase those next.
    std::erase_if(_joints, [](const auto& entry) { return !entry.second.IsCurrent(entry.first); });

    const auto actorOf = [&](Ref<Rigidbody> body) {
        return body && body->IsActiveAndEnabled() ? &ActorFor(_bodies, body->GetPhysicsId()) : nullptr;
    };
    ConfigurableJoint::Enabled().ForEach([&](ConfigurableJoint& joint) {
        PhysicsActor* own = actorOf(joint.GetComponent<Rigidbody>());
        PhysicsActor* connected = actorOf(joint._connectedBody);
        // A joint whose connected body is off or gone lets go; only one that never had any holds on to the world.
        const bool holdsWorld = joint._connectedBody == Ref<Rigidbody>();
        // A joint from a body to itself is passed over, and try_emplace leaves a link that is
        // already there untouched.
        if (own && own != connected && (connected || holdsWorld))
            _joints.try_emplace(joint.GetPhysicsId(), _world, joint, *own, connected);
    });
}

void PhysicsWorld::CommitActors()
{
    for (Actors* actors : {&_bodies, &_loneColliders}) {
        for (auto at = actors->begin(); at != actors->end();)
            at = at->second.Commit() ? std::next(at) : actors->erase(at);
    }
}

void PhysicsWorld::WriteBack()
{
    // Parents first, or each limb of a ragdoll would be carried off by the one above it.
    _writeOrder.clear();
    for (const auto& [id, actor] : _bodies) {
        if (actor.GetRole() == PhysicsActor::Role::Simulated)
            _writeOrder.emplace_back(DepthOf(actor.Body()->GetTransform()), id);
    }
    // Sorts by depth and then by id, so that equal depths still have a fixed order. A body at
    // depth 1 is written before its child at depth 2, which then gets its own world pose.
    std::ranges::sort(_writeOrder);
    for (const auto& [depth, id] : _writeOrder)
        _bodies.at(id).WriteBack();
}

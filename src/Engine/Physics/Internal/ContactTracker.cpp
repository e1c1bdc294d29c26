/*
 * Turns Bullet's contact points into enter, stay and exit calls. `Collect` sets the last list of
 * touching pairs aside and builds a new one; `Notify` compares the two and passes what it finds to
 * `Tell`, which informs both sides. `Notify` has to run after each `Collect`, because another
 * `Collect` would discard the older list and the changes with it.
 */
#include "Engine/Physics/Internal/ContactTracker.h"

#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/ContactListener.h"
#include "Engine/Physics/Internal/PhysicsActor.h"
#include "Engine/Scene/SceneObject.h"

namespace {

/// Solids this near still touch, so that a body at rest does not leave and land over and over.
constexpr float SolidTouchDistance = 0.02f;

template <class Call>
void CallListenersOn(SceneObject& object, const Call& call)
{
    // A listener may change the component list while this runs, so each round checks the index
    // against the present size instead of holding an iterator.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        // Each call has its own guard, so a listener that throws does not keep the others from
        // hearing.
        if (auto* listener = dynamic_cast<ContactListener*>(&component); listener && component.IsActiveAndEnabled())
            Log::Guard(&component, [&] { call(*listener); });
    }
}

template <class Call>
void CallListeners(Collider& collider, const Call& call)
{
    // Looked up before any call, since a listener may disable the body or move the object to
    // another parent.
    const Ref<Rigidbody> body = collider.AttachedBody();
    CallListenersOn(collider.GetSceneObject(), call);
    if (body && &body->GetSceneObject() != &collider.GetSceneObject())
        CallListenersOn(body->GetSceneObject(), call);
}

} // namespace

void ContactTracker::Collect(btDispatcher& dispatcher)
{
    // The swap reuses the memory of both lists; what is then cleared is the list from two steps
    // ago.
    std::swap(_touches, _previous);
    _touches.clear();
    _points.clear();

    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            Collider* first = &PhysicsActor::Of(*manifold.getBody0()).ColliderAt(point.m_index0);
            Collider* second = &PhysicsActor::Of(*manifold.getBody1()).ColliderAt(point.m_index1);
            const bool isTrigger = first->IsTrigger() || second->IsTrigger();
            // Bullet also keeps points of shapes that are close but apart, with a distance above
            // 0. At a gap of 0.01 two solids touch, but a trigger does not notice anything yet.
            if (point.getDistance() > (isTrigger ? 0 : SolidTouchDistance))
                continue;

            ContactPoint contact{FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB)};
            // The order in which Bullet names the two bodies carries no meaning, so the lower id
            // goes first and a pair has the same key in every step. Bullet's normal points towards
            // its first body, hence the flip along with the swap.
            if (first->GetPhysicsId() > second->GetPhysicsId()) {
                std::swap(first, second);
                contact.normal = -contact.normal;
            }
            // With `isTrigger` in the key, a collider switched between solid and trigger while
            // touching gets an exit of the old kind and an enter of the new.
            const Key key{first->GetPhysicsId(), second->GetPhysicsId(), isTrigger};
            _touches.push_back({key, first, second});
            if (!isTrigger)
                _points.push_back({key, contact});
        }
    }

    // A pair has an entry for each of its points. Sorting brings them together for `unique`, and
    // the searches in `Notify` need the order too.
    std::ranges::sort(_touches, {}, &Touch::key);
    _touches.erase(std::ranges::unique(_touches, {}, &Touch::key).begin(), _touches.end());
}

void ContactTracker::Notify()
{
    for (const Touch& touch : _previous) {
        if (!std::ranges::binary_search(_touches, touch.key, {}, &Touch::key))
            Tell(touch, Change::Exit);
    }
    for (const Touch& touch : _touches) {
        if (!std::ranges::binary_search(_previous, touch.key, {}, &Touch::key))
            Tell(touch, Change::Enter);
        else if (touch.key.isTrigger)
            Tell(touch, Change::Stay);
    }
}

void ContactTracker::Tell(const Touch& touch, Change change)
{
    // A collider destroyed since the touch was recorded, perhaps by a listener just now, leaves a
    // null reference.
    if (!touch.first || !touch.second)
        return;
    if (touch.key.isTrigger) {
        TellTrigger(*touch.first, *touch.second, change);
        TellTrigger(*touch.second, *touch.first, change);
        return;
    }

    // An exit finds no points, as `_points` covers only the latest step, in which the pair no
    // longer touches.
    _collision.contacts.clear();
    for (const Point& point : _points) {
        if (point.key == touch.key)
            _collision.contacts.push_back(point.contact);
    }
    TellCollision(*touch.first, *touch.second, change);
    // The points were stored as the first collider sees them, so the second needs the normals
    // reversed.
    for (ContactPoint& contact : _collision.contacts)
        contact.normal = -contact.normal;
    TellCollision(*touch.second, *touch.first, change);
}

void ContactTracker::TellTrigger(Collider& own, Collider& other, Change change)
{
    using Listener = ContactListener;
    // In the order of `Change`, whose value is the index.
    static constexpr std::array Hooks{&Listener::OnTriggerEnter, &Listener::OnTriggerStay, &Listener::OnTriggerExit};
    static constexpr std::array Hooks2D{&Listener::OnTriggerEnter2D, &Listener::OnTriggerStay2D,
                                        &Listener::OnTriggerExit2D};
    const auto hook = static_cast<std::size_t>(change);
    CallListeners(own, [&](Listener& listener) {
        if (other.Is2D())
            (listener.*Hooks2D[hook])(static_cast<Collider2D&>(other));
        else
            (listener.*Hooks[hook])(other);
    });
}

void ContactTracker::TellCollision(Collider& own, Collider& other, Change change)
{
    // `Notify` reports a stay for triggers only, so whatever is not an enter here is an exit.
    const bool isEnter = change == Change::Enter;
    if (other.Is2D()) {
        const Collision2D collision{static_cast<Collider2D&>(other), _collision.contacts};
        CallListeners(own, [&](ContactListener& listener) {
            isEnter ? listener.OnCollisionEnter2D(collision) : listener.OnCollisionExit2D(collision);
        });
        return;
    }
    _collision.collider = other;
    CallListeners(own, [&](ContactListener& listener) {
        isEnter ? listener.OnCollisionEnter(_collision) : listener.OnCollisionExit(_collision);
    });
}

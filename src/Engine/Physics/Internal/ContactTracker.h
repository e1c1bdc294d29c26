#pragma once

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Collision.h"

class btDispatcher;

/// Compares what touches after a step with what touched before it, and tells the listeners.
class ContactTracker {
public:
    void Collect(btDispatcher& dispatcher);
    /// Exits first, then enters and stays, each in the order in which the colliders were enabled.
    void Notify();

private:
    enum class Change { Enter, Stay, Exit };

    struct Key {
        PhysicsId first;
        PhysicsId second;
        bool isTrigger;

        auto operator<=>(const Key&) const = default;
    };

    struct Touch {
        Key key;
        Ref<Collider> first;
        Ref<Collider> second;
    };

    /// As the first collider of its key sees it.
    struct Point {
        Key key;
        ContactPoint contact;
    };

    void Tell(const Touch& touch, Change change);
    void TellTrigger(Collider& own, Collider& other, Change change);
    void TellCollision(Collider& own, Collider& other, Change change);

    /// Both are sorted by key.
    std::vector<Touch> _touches;
    std::vector<Touch> _previous;
    std::vector<Point> _points;
    /// Kept for its capacity.
    Collision _collision;
};

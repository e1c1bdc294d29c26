/*
 * Lets other code listen to an object's contacts without being a contact listener itself. Each
 * override raises the event of its own kind at once and hands on the argument it got; nothing is
 * filtered or stored. The 3D and the 2D class use the same event names and differ in the argument
 * types.
 */
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Physics/ContactListener.h"
#include "Engine/Scene/SceneObject.h"

/// Passes its object's contacts on as events.
class ColliderEventTransmitter final : public Component, public ContactListener {
public:
    Event<Collider&> onTriggerEnter;
    Event<Collider&> onTriggerExit;
    // Collisions hand on the whole contact, triggers only the other collider. Both go by
    // reference, and nothing here keeps them alive after the call.
    Event<const Collision&> onColliderEnter;
    Event<const Collision&> onColliderExit;

private:
    // Private, as the calls come through `ContactListener`. Listeners run inside that call.
    void OnTriggerEnter(Collider& other) override { onTriggerEnter.Raise(other); }
    void OnTriggerExit(Collider& other) override { onTriggerExit.Raise(other); }
    void OnCollisionEnter(const Collision& collision) override { onColliderEnter.Raise(collision); }
    void OnCollisionExit(const Collision& collision) override { onColliderExit.Raise(collision); }
};

/// The same for 2D colliders.
class ColliderEventTransmitter2D final : public Component, public ContactListener {
public:
    Event<Collider2D&> onTriggerEnter;
    Event<Collider2D&> onTriggerExit;
    Event<const Collision2D&> onColliderEnter;
    Event<const Collision2D&> onColliderExit;

private:
    void OnTriggerEnter2D(Collider2D& other) override { onTriggerEnter.Raise(other); }
    void OnTriggerExit2D(Collider2D& other) override { onTriggerExit.Raise(other); }
    void OnCollisionEnter2D(const Collision2D& collision) override { onColliderEnter.Raise(collision); }
    void OnCollisionExit2D(const Collision2D& collision) override { onColliderExit.Raise(collision); }
};

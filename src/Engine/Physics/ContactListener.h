#pragma once

#include "Engine/Physics/Collision.h"

/// A component that also derives from this hears, while it is enabled, about the colliders on its own object and,
/// beside a rigid body, about all of that body's. The calls come after each physics step.
///
/// A trigger notices a collider when either of the two belongs to a rigid body; two solids collide when one is
/// simulated. Switching a collider off ends its contacts with an exit; destroying it ends them silently.
class ContactListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// In every step between the enter and the exit.
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}

protected:
    ~ContactListener() = default;
};

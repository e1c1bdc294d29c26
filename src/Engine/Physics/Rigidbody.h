#pragma once

#include "Engine/Core/Math/Vector.h"
#include "Engine/Physics/PhysicsComponent.h"

/// Makes one body of the colliders on and under its object. A simulated body moves its transform, and is teleported
/// when other code moves that; a kinematic one follows its transform and pushes the others aside.
class Rigidbody : public PhysicsComponent<Rigidbody> {
public:
    static void Describe(TypeBuilder<Rigidbody>& type);

    float Mass() const { return _mass; }
    bool UsesGravity() const { return _useGravity; }

    bool IsKinematic() const { return _isKinematic; }
    /// A body that turns kinematic stops.
    void SetKinematic(bool isKinematic);

    /// Units a second. A kinematic body has none, and ignores the setters and impulses.
    Vec3 Velocity() const { return _velocity; }
    void SetVelocity(Vec3 velocity);

    /// Radians a second about the world's axes.
    Vec3 AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(Vec3 velocity);

    /// Through the centre of mass.
    void AddImpulse(Vec3 impulse) { SetVelocity(_velocity + impulse / _mass); }

    /// Slows it by one step's worth of its drag.
    void ApplyDrag(float delta);

    virtual bool Is2D() const { return false; }

private:
    void Check() const;

    float _mass = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _isKinematic = false;
    Vec3 _velocity;
    Vec3 _angularVelocity;
};

/// The body of 2D colliders: it moves along x and y, and turns about z.
class Rigidbody2D final : public Rigidbody {
public:
    static void Describe(TypeBuilder<Rigidbody2D>& type);

    bool Is2D() const override { return true; }
};

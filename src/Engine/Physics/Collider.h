#pragma once

#include "Engine/Core/Math/Vector.h"
#include "Engine/Physics/PhysicsComponent.h"

class Rigidbody;

/// A collider's shape as it lies in the world, scale included.
struct ColliderVolume {
    enum class Kind { Box, Sphere, Capsule };

    Kind kind = Kind::Box;
    /// Of the box around it. A capsule stands along its own y.
    Vec3 halfSize;
    Vec3 position;
    Quat rotation;
};

/// A shape that blocks bodies or, as a trigger, only notices them. It moves with the nearest rigid body on or above
/// its object; with none it is scenery. See `ContactListener` for what it reports.
class Collider : public PhysicsComponent<Collider> {
public:
    static void Describe(TypeBuilder<Collider>& type);

    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger) { _isTrigger = isTrigger; }

    /// In local space, like every size of a collider.
    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center) { _center = center; }

    /// The enabled body that it belongs to, if any.
    Ref<Rigidbody> AttachedBody() const;

    virtual ColliderVolume Volume() const = 0;
    virtual bool Is2D() const { return false; }

protected:
    ColliderVolume Place(ColliderVolume::Kind kind, Vec3 halfSize) const;
    Vec3 AbsoluteScale() const;

private:
    Vec3 _center;
    bool _isTrigger = false;
};

class BoxCollider final : public Collider {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);

    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size) { _size = size; }

    ColliderVolume Volume() const override;

private:
    Vec3 _size{1};
};

/// Stays round: it grows with the largest of its scales.
class SphereCollider final : public Collider {
public:
    static void Describe(TypeBuilder<SphereCollider>& type);

    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }

    ColliderVolume Volume() const override;

private:
    float _radius = 0.5f;
};

class CapsuleCollider final : public Collider {
public:
    enum class Direction { X, Y, Z };

    static void Describe(TypeBuilder<CapsuleCollider>& type);

    ColliderVolume Volume() const override;

private:
    float _radius = 0.5f;
    /// From tip to tip.
    float _height = 2;
    Direction _direction = Direction::Y;
};

#pragma once

#include "Engine/Physics/Collider.h"

/// A collider in the plane of x and y. It ignores depth, and meets only its own kind.
class Collider2D : public Collider {
public:
    static void Describe(TypeBuilder<Collider2D>& type);

    bool Is2D() const final { return true; }

protected:
    ColliderVolume PlaceFlat(ColliderVolume::Kind kind, Vec3 halfSize) const;
};

class BoxCollider2D final : public Collider2D {
public:
    static void Describe(TypeBuilder<BoxCollider2D>& type);

    ColliderVolume Volume() const override;

private:
    Vec2 _size{1};
};

class CircleCollider2D final : public Collider2D {
public:
    static void Describe(TypeBuilder<CircleCollider2D>& type);

    ColliderVolume Volume() const override;

private:
    float _radius = 0.5f;
};

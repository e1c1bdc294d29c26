/*
 * Flattens colliders into the plane of x and y: `PlaceFlat` takes the world volume from `Place`,
 * then drops its depth and tilt. Boxes and circles still come out as solid boxes and spheres,
 * centred on z = 0.
 */
#include "Engine/Physics/Collider2D.h"

#include "Engine/Scene/SceneObject.h"

REGISTER_TYPE(Collider2D);
REGISTER_TYPE(BoxCollider2D);
REGISTER_TYPE(CircleCollider2D);

void Collider2D::Describe(TypeBuilder<Collider2D>& type)
{
    type.Base<Collider>();
}

ColliderVolume Collider2D::PlaceFlat(ColliderVolume::Kind kind, Vec3 halfSize) const
{
    ColliderVolume volume = Place(kind, halfSize);
    volume.position.z = 0;
    // Only the direction of the turned right axis within the plane survives, so a turn of 30
    // degrees about z is kept while one about x vanishes.
    volume.rotation = AngleAxis(SignedAngle(Vec2(1, 0), Vec2(volume.rotation * Axis::Right)), Axis::Forward);
    return volume;
}

void BoxCollider2D::Describe(TypeBuilder<BoxCollider2D>& type)
{
    type.Base<Collider2D>();
    type.Field("size", &BoxCollider2D::_size).With(Ranges::Distance);
}

ColliderVolume BoxCollider2D::Volume() const
{
    // Deeper than it is wide, so that the shortest way out of it always lies in the plane.
    const Vec2 half = _size * Vec2(AbsoluteScale()) / 2.0f;
    // Half sizes of 1 and 2 give a half depth of 3.
    return PlaceFlat(ColliderVolume::Kind::Box, Vec3(half, half.x + half.y));
}

void CircleCollider2D::Describe(TypeBuilder<CircleCollider2D>& type)
{
    type.Base<Collider2D>();
    type.Field("radius", &CircleCollider2D::_radius).With(Ranges::Distance);
}

ColliderVolume CircleCollider2D::Volume() const
{
    const Vec3 scale = AbsoluteScale();
    // The z scale does not count: (1, 2, 9) doubles the radius.
    return PlaceFlat(ColliderVolume::Kind::Sphere, Vec3(_radius * std::max(scale.x, scale.y)));
}

/*
 * Turns each collider's local fields into a volume in world space. The shapes scale their own
 * sizes, and `Place` then adds the position, the rotation and the least size that they share.
 * Nothing is cached, so a volume is true only for the transform at the time of the call.
 */
#include "Engine/Physics/Collider.h"

#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/SceneObject.h"

REGISTER_TYPE(Collider);
REGISTER_TYPE(BoxCollider);
REGISTER_TYPE(SphereCollider);
REGISTER_TYPE(CapsuleCollider);

void Collider::Describe(TypeBuilder<Collider>& type)
{
    type.Field("center", &Collider::_center).With(Ranges::Position);
    type.Field("isTrigger", &Collider::_isTrigger);
}

Ref<Rigidbody> Collider::AttachedBody() const
{
    // The search starts at the collider's own object, so the nearest body wins. One that is
    // disabled or of the other dimension is passed over, and the search goes on above it.
    for (Ref<Transform> at = GetTransform(); at; at = at->Parent()) {
        const Ref<Rigidbody> body = at->GetComponent<Rigidbody>();
        if (body && body->IsActiveAndEnabled() && body->Is2D() == Is2D())
            return body;
    }
    return {};
}

ColliderVolume Collider::Place(ColliderVolume::Kind kind, Vec3 halfSize) const
{
    // Objects are often scaled to nothing, and a shape with no size has no inertia.
    constexpr float MinHalfSize = 0.001f;
    const Transform& transform = GetTransform();
    // The centre goes through the whole transform, while `halfSize` must already carry the scale.
    return {kind, glm::max(halfSize, MinHalfSize), transform.TransformPoint(_center), transform.Rotation()};
}

Vec3 Collider::AbsoluteScale() const
{
    // A mirrored object has a negative scale, which would otherwise turn sizes negative.
    return glm::abs(GetTransform().WorldScale());
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type)
{
    type.Base<Collider>();
    // A size of 0 is taken as a thin one; a shape larger than the map only slows every query down.
    type.Field("size", &BoxCollider::_size).With(Ranges::Distance);
}

ColliderVolume BoxCollider::Volume() const
{
    return Place(ColliderVolume::Kind::Box, _size * AbsoluteScale() / 2.0f);
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type)
{
    type.Base<Collider>();
    type.Field("radius", &SphereCollider::_radius).With(Ranges::Distance);
}

ColliderVolume SphereCollider::Volume() const
{
    const Vec3 scale = AbsoluteScale();
    return Place(ColliderVolume::Kind::Sphere, Vec3(_radius * std::max({scale.x, scale.y, scale.z})));
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type)
{
    type.Base<Collider>();
    type.Field("radius", &CapsuleCollider::_radius).With(Ranges::Distance);
    type.Field("height", &CapsuleCollider::_height).With(Ranges::Distance);
    type.Field("direction", &CapsuleCollider::_direction);
}

ColliderVolume CapsuleCollider::Volume() const
{
    const int along = static_cast<int>(_direction);
    const Vec3 scale = AbsoluteScale();
    // For direction Y, `along` is 1 and the other two axes are 2 and 0, so the larger of the z and
    // x scales widens the capsule.
    const float radius = _radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    // Never shorter than its two round ends: unscaled, a radius of 0.5 with a height of 0.5 gives
    // a half height of 0.5, which is a ball.
    const float halfHeight = std::max(radius, _height * scale[along] / 2);

    Vec3 axis;
    axis[along] = 1;
    ColliderVolume volume = Place(ColliderVolume::Kind::Capsule, {radius, halfHeight, radius});
    // The sizes were given with the length along y. Multiplying on the right tips y onto the
    // chosen axis first, before the object's own rotation applies.
    volume.rotation *= FromToRotation(Axis::Up, axis);
    return volume;
}

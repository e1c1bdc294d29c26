/*
 * Converts vectors, rotations and collider volumes between the engine's types and Bullet's.
 */
#pragma once

#include "Engine/Physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include <memory>

// Bullet's formulas hold in a left-handed space as they are, so nothing is mirrored.

inline btVector3 ToBullet(Vec3 vector)
{
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(Vec3 position, Quat rotation)
{
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& vector)
{
    return {vector.x(), vector.y(), vector.z()};
}

inline Quat FromBullet(const btQuaternion& rotation)
{
    // Here w goes first, while Bullet's constructor takes it last; a mix-up would still compile.
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

// Only the kind and the size go into the shape; placing it by the volume's position and rotation
// is left to the caller.
inline std::unique_ptr<btCollisionShape> MakeShape(const ColliderVolume& volume)
{
    const Vec3 half = volume.halfSize;
    if (volume.kind == ColliderVolume::Kind::Sphere)
        return std::make_unique<btSphereShape>(half.x);
    // Bullet counts a capsule's height between the centres of its round ends: radius 0.5 and half
    // height 1 give 1.
    if (volume.kind == ColliderVolume::Kind::Capsule)
        return std::make_unique<btCapsuleShape>(half.x, 2 * (half.y - half.x));
    return std::make_unique<btBoxShape>(ToBullet(half));
}

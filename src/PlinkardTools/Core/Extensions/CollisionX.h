#pragma once

#include "Engine/Physics/Collision.h"

namespace PlinkardTools::Core::Extensions::CollisionX {

/// At length 1; zero when there is no contact or the normals cancel out.
inline Vec3 GetAverageNormal(const Collision& collision)
{
    Vec3 mean;
    for (const ContactPoint& contact : collision.contacts)
        mean += contact.normal / static_cast<float>(collision.contacts.size());
    return Normalized(mean);
}

inline Vec3 GetAverageCenter(const Collision& collision)
{
    Vec3 mean;
    for (const ContactPoint& contact : collision.contacts)
        mean += contact.point / static_cast<float>(collision.contacts.size());
    return mean;
}

} // namespace PlinkardTools::Core::Extensions::CollisionX

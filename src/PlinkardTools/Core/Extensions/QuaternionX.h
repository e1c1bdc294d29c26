#pragma once

#include "Engine/Core/Math/Random.h"

namespace PlinkardTools::Core::Extensions::QuaternionX {

/// Whether they are at most `tolerance` degrees apart.
inline bool IsEqualTo(Quat quaternion, Quat other, float tolerance)
{
    // Nearer than this, the angle is mostly rounding error.
    constexpr float SameRotationDot = 0.999999f;
    return std::abs(glm::dot(quaternion, other)) > SameRotationDot ||
           AngleBetween(quaternion, other) <= std::abs(tolerance);
}

inline Quat RandomQuaternion()
{
    const auto angle = [] { return Random::Range(-180.0f, 180.0f); };
    return FromEuler(Vec3{angle(), angle(), angle()});
}

} // namespace PlinkardTools::Core::Extensions::QuaternionX

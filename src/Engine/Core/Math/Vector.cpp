/*
 * Measures, builds and converts directions, rotations and matrices on top of glm. AngleAxis,
 * LookRotation and FromToRotation normalise their input first, so a vector too short to have a
 * direction becomes zero and leads to a defined rotation. Angles in the plane are worked out in
 * space, with z at 0.
 */
#include "Engine/Core/Math/Vector.h"

#include "Engine/Core/Math/Math.h"

#include <cmath>

namespace {

constexpr float ShortestDirection = 1e-5f;

template <class Vector>
Vector Normalize(Vector vector)
{
    const float length = glm::length(vector);
    return length > ShortestDirection ? vector / length : Vector(0);
}

Vec3 AnyPerpendicular(Vec3 direction)
{
    // The cross product vanishes for parallel vectors, so Up takes over when the direction leans
    // close to Forward or its opposite.
    return Normalize(glm::cross(std::abs(direction.z) < 0.9f ? Axis::Forward : Axis::Up, direction));
}

} // namespace

Vec2 Normalized(Vec2 vector)
{
    return Normalize(vector);
}

Vec3 Normalized(Vec3 vector)
{
    return Normalize(vector);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance)
{
    const float distance = glm::distance(from, to);
    // The test for 0 matters when maxDistance is negative, which would otherwise divide by zero.
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

float AngleBetween(Vec2 a, Vec2 b)
{
    return AngleBetween(Vec3(a, 0), Vec3(b, 0));
}

float AngleBetween(Vec3 a, Vec3 b)
{
    // Unlike an arc cosine, this stays exact for nearly parallel vectors.
    const float sine = glm::length(glm::cross(a, b));
    // Sine and cosine both carry the product of the two lengths, which atan2 cancels, so neither
    // vector needs length 1.
    const float cosine = glm::dot(a, b);
    return sine == 0 && cosine == 0 ? 0 : glm::degrees(std::atan2(sine, cosine));
}

float AngleBetween(Quat a, Quat b)
{
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; dropping the sign of w picks the
    // shorter turn, at most 180.
    return glm::degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

float SignedAngle(Vec2 from, Vec2 to)
{
    return SignedAngle(Vec3(from, 0), Vec3(to, 0), Axis::Forward);
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis)
{
    const float angle = AngleBetween(from, to);
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -angle : angle;
}

Quat AngleAxis(float degrees, Vec3 axis)
{
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? Quat() : glm::angleAxis(glm::radians(degrees), unit);
}

Quat FromEuler(Vec3 degrees)
{
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Axis::Up) * glm::angleAxis(radians.x, Axis::Right) *
           glm::angleAxis(radians.z, Axis::Forward);
}

Vec3 ToEuler(Quat rotation)
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const float level = std::hypot(axes[2].x, axes[2].z);
    // axes[2] is where forward ends up. A positive turn about x tips it down, hence the minus.
    Vec3 radians(std::atan2(-axes[2].y, level), 0, 0);
    // Near the vertical, forward's x and z are almost 0 and the yaw read from them would be noise.
    if (level > 1e-3f) {
        radians.y = std::atan2(axes[2].x, axes[2].z);
        radians.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Looking straight up or down, yaw and roll are one turn; call it yaw.
        radians.y = std::atan2(-axes[0].z, axes[0].x);
    }

    // Rounding must not turn 0 into 359.9999.
    const auto wrap = [](float angle) { return std::abs(angle) < 1e-4f ? 0 : Math::Repeat(angle, 360); };
    const Vec3 degrees = glm::degrees(radians);
    return {wrap(degrees.x), wrap(degrees.y), wrap(degrees.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up)
{
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0))
        return {};
    // The given up need not be square to forward: x comes from it, and the true up is then rebuilt
    // from z and x.
    const Vec3 x = Normalized(glm::cross(up, z));
    // Looking along up leaves the roll open, so the direct turn from Forward decides it.
    if (x == Vec3(0))
        return FromToRotation(Axis::Forward, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to)
{
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    const float cosine = glm::dot(a, b);
    // For opposite directions the quaternion below shrinks to almost nothing and has no axis, so
    // this makes a half turn about any perpendicular.
    if (cosine < -0.999999f)
        return AngleAxis(180, AnyPerpendicular(a));
    // Both parts are the half angle's cosine and sine times one common factor, which normalising
    // removes. At 90 degrees they are 1 and 1, a half angle of 45. A zero vector gives the
    // identity.
    return glm::normalize(Quat(1 + cosine, glm::cross(a, b)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees)
{
    const float angle = AngleBetween(from, to);
    return angle <= maxDegrees || angle == 0 ? to : glm::slerp(from, to, maxDegrees / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale)
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the columns of the rotation applies the scale before it, along the object's own
    // axes.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

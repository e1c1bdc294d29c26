/*
 * Gives each area kind of spawner a random point for a wave to start from. A point is drawn in the
 * spawner's local ground plane, with y at 0, and then put through its transform, so areas move,
 * turn and scale with the object. Spread bounds the same draw by taking the farthest local
 * distance times the largest scale.
 */
#include "_Game/Levels/Waves/MobSpawnerKinds.h"

#include "Engine/Engine.h"

REGISTER_TYPE(PointMobSpawner);
REGISTER_TYPE(LineMobSpawner);
REGISTER_TYPE(CircleMobSpawner);
REGISTER_TYPE(DonutMobSpawner);

namespace {

/// In metres from the spawner: half the stage's floor across. Farther, a mob lands by another arena.
constexpr double Reach = 15;
constexpr Range Offsets{-Reach, Reach};
constexpr Range Reaches{0, Reach};
/// The whole opening, in degrees.
constexpr Range Sectors{0, 360};

/// How far a length in the spawner's ground plane may stretch in the world.
float LargestScale(const Transform& transform)
{
    const Vec3 scale = glm::abs(transform.WorldScale());
    // Turning keeps lengths, so the largest axis bounds the stretch. A negative scale mirrors
    // without shortening: 0.5, 1 and -3 give 3.
    return std::max({scale.x, scale.y, scale.z});
}

Vec3 RandomDirectionInSector(float angle)
{
    // The opening is split evenly about forward: 180 yields turns from -90 to 90 degrees.
    return AngleAxis(Random::Range(-angle / 2, angle / 2), Axis::Up) * Axis::Forward;
}

} // namespace

void LineMobSpawner::Describe(TypeBuilder<LineMobSpawner>& type)
{
    type.Base<MobSpawner>();
    type.Field("_start", &LineMobSpawner::_start).With(Offsets);
    type.Field("_end", &LineMobSpawner::_end).With(Offsets);
}

Vec3 LineMobSpawner::GetPosition() const
{
    // The second coordinate becomes local z. From (-2, 0) to (2, 4), a draw of 0.25 gives (-1, 1),
    // so local x -1 and z 1.
    const Vec2 point = _start + (_end - _start) * Random::Value();
    return GetTransform().TransformPoint({point.x, 0, point.y});
}

float LineMobSpawner::Spread() const
{
    // No point of a segment lies farther from the origin than its farther end.
    return std::max(glm::length(_start), glm::length(_end)) * LargestScale(GetTransform());
}

void CircleMobSpawner::Describe(TypeBuilder<CircleMobSpawner>& type)
{
    type.Base<MobSpawner>();
    type.Field("_radius", &CircleMobSpawner::_radius).With(Reaches);
    type.Field("_edgeOnly", &CircleMobSpawner::_edgeOnly);
    type.Field("_angle", &CircleMobSpawner::_angle).With(Sectors);
}

Vec3 CircleMobSpawner::GetPosition() const
{
    const Vec3 direction = RandomDirectionInSector(_angle);
    // The root spreads the points evenly over the area.
    const float distance = _edgeOnly ? _radius : _radius * std::sqrt(Random::Value());
    return GetTransform().TransformPoint(direction * distance);
}

float CircleMobSpawner::Spread() const
{
    return _radius * LargestScale(GetTransform());
}

void DonutMobSpawner::Describe(TypeBuilder<DonutMobSpawner>& type)
{
    type.Base<MobSpawner>();
    type.Field("_innerRadius", &DonutMobSpawner::_innerRadius).With(Reaches);
    type.Field("_outerRadius", &DonutMobSpawner::_outerRadius).With(Reaches);
    type.Field("_angle", &DonutMobSpawner::_angle).With(Sectors);
}

Vec3 DonutMobSpawner::GetPosition() const
{
    const Vec3 direction = RandomDirectionInSector(_angle);
    // With radii 1 and 3, a draw of 0.25 has the root 0.5 and lands at 2.
    const float distance = std::lerp(_innerRadius, _outerRadius, std::sqrt(Random::Value()));
    return GetTransform().TransformPoint(direction * distance);
}

float DonutMobSpawner::Spread() const
{
    // Content may set the inner radius above the outer one, so both are compared.
    return std::max(_innerRadius, _outerRadius) * LargestScale(GetTransform());
}

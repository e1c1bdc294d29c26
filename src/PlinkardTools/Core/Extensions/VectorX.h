#pragma once

#include "Engine/Core/Math/Math.h"
#include "Engine/Core/Math/Random.h"

namespace PlinkardTools::Core::Extensions::VectorX {

// clang-format off
inline Vec3 WithX(Vec3 v, float x) { return {x, v.y, v.z}; }
inline Vec3 WithY(Vec3 v, float y) { return {v.x, y, v.z}; }
inline Vec3 WithZ(Vec3 v, float z) { return {v.x, v.y, z}; }
inline Vec2 WithX(Vec2 v, float x) { return {x, v.y}; }
inline Vec2 WithY(Vec2 v, float y) { return {v.x, y}; }

inline Vec2 ToVector2XY(Vec3 v) { return {v.x, v.y}; }
inline Vec2 ToVector2XZ(Vec3 v) { return {v.x, v.z}; }
inline Vec2 ToVector2YZ(Vec3 v) { return {v.y, v.z}; }

// x goes to the first axis named, and y to the second.
inline Vec3 ToVector3XY(Vec2 v) { return {v.x, v.y, 0}; }
inline Vec3 ToVector3YX(Vec2 v) { return {v.y, v.x, 0}; }
inline Vec3 ToVector3XZ(Vec2 v) { return {v.x, 0, v.y}; }
inline Vec3 ToVector3ZX(Vec2 v) { return {v.y, 0, v.x}; }
inline Vec3 ToVector3YZ(Vec2 v) { return {0, v.x, v.y}; }
inline Vec3 ToVector3ZY(Vec2 v) { return {0, v.y, v.x}; }

// These take a vector as the interval from its x to its y, both included.
inline float Lerp(Vec2 interval, float value) { return Math::Lerp(interval.x, interval.y, value); }
inline float RandomRange(Vec2 range) { return Random::Range(range.x, range.y); }
// clang-format on

} // namespace PlinkardTools::Core::Extensions::VectorX

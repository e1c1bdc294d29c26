#pragma once

#include "Engine/Core/Math/Vector.h"

#include <algorithm>
#include <limits>

namespace Math {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

/// Not-a-number gives 0.
constexpr float Clamp01(float value)
{
    return value > 0 ? std::min(value, 1.0f) : 0;
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t)
{
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
float InverseLerp(float from, float to, float value);

float MoveTowards(float from, float to, float maxStep);

/// `value` wrapped into [0, length).
float Repeat(float value, float length);

/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);

bool Approximately(float a, float b);

/// These three saturate at the ends of `int` and give 0 for not-a-number. Halves round to the even neighbour.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

/// One step of a critically damped spring that never passes its target. `velocity` carries over between steps.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

} // namespace Math

/*
 * Scalar helpers for interpolation, wrapping, rounding and damped motion. The three roundings
 * share Saturate, and both SmoothDamp overloads share one template whose only memory between steps
 * is the caller's velocity.
 */
#include "Engine/Core/Math/Math.h"

#include <cmath>

namespace {

int Saturate(double whole)
{
    using Limits = std::numeric_limits<int>;
    // Casting not-a-number or a value outside int's range is undefined, so both are dealt with
    // before the cast.
    return std::isnan(whole) ? 0 : static_cast<int>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

template <class T>
T Damp(T current, T target, T& velocity, float smoothTime, float deltaTime)
{
    constexpr float ShortestSmoothTime = 1e-4f;
    const float frequency = 2 / std::max(smoothTime, ShortestSmoothTime);
    const float x = frequency * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x); // close to exp(-x)

    const T offset = current - target;
    const T travel = (velocity + frequency * offset) * deltaTime;
    velocity = (velocity - frequency * travel) * decay;
    const T remaining = (offset + travel) * decay;
    // The step has reached or crossed the target, so it lands there and drops the velocity that
    // would carry it past on the next step.
    if (glm::dot(offset, remaining) <= 0) {
        velocity = T(0);
        return target;
    }
    return target + remaining;
}

} // namespace

namespace Math {

float InverseLerp(float from, float to, float value)
{
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep)
{
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

float Repeat(float value, float length)
{
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can yield the length itself: -1e-9 wrapped by 360 comes out as 360, which becomes
    // 0. A length of 0 gives not-a-number, which fails both tests and becomes 0 too.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to)
{
    // From 10 to 350 the turn is 340, which becomes -20; from 350 to 10, -340 wraps to 20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

bool Approximately(float a, float b)
{
    // The tolerance grows with the larger number: around 1000 it is about 0.001.
    return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

int RoundToInt(double value)
{
    return Saturate(std::nearbyint(value));
}

int FloorToInt(double value)
{
    return Saturate(std::floor(value));
}

int CeilToInt(double value)
{
    return Saturate(std::ceil(value));
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime)
{
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime)
{
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

} // namespace Math

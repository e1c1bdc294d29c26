/*
 * Turns one 64-bit state into numbers, directions and points. Each draw advances that state, so
 * the order and number of calls decide what later calls return. The free functions forward to one
 * shared generator, which starts from seed 0 until Seed replaces it.
 */
#include "Engine/Core/Math/Random.h"

#include "Engine/Core/Math/Math.h"

#include <cmath>

std::uint32_t RandomGenerator::NextBits()
{
    // SplitMix64: every seed is a good one, neighbouring seeds included.
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((bits ^ (bits >> 31)) >> 32);
}

float RandomGenerator::Value()
{
    constexpr std::uint32_t Largest = (1 << 24) - 1; // as many steps as a float holds exactly
    // Keeps the upper 24 bits; dividing by the largest such number, not by 2^24, lets 1 itself
    // come out.
    return static_cast<float>(NextBits() >> 8) / Largest;
}

float RandomGenerator::Range(float min, float max)
{
    return std::lerp(min, max, Value());
}

int RandomGenerator::Range(int min, int max)
{
    // Returns without a draw, so an empty range leaves the sequence where it was.
    if (max <= min)
        return min;
    // Widened before subtracting, since the span from a very negative min to a large max overflows
    // int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales 32 random bits to [0, span): with a span of 6, 0x80000000 gives 3.
    return static_cast<int>(min + static_cast<std::int64_t>((NextBits() * span) >> 32));
}

Vec2 RandomGenerator::InsideUnitCircle()
{
    const float angle = Range(0.0f, 2 * Math::Pi);
    // Area grows with the square of the radius; without the root, points would crowd at the
    // centre. InsideUnitSphere takes a cube root for volume.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomGenerator::InsideUnitSphere()
{
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vec3 RandomGenerator::OnUnitSphere()
{
    // Equal slices of height hold equal areas of a sphere, so an even height and an even angle
    // spread directions evenly.
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * Math::Pi);
    const float radius = std::sqrt(std::max(0.0f, 1 - height * height));
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

namespace Random {

RandomGenerator& Shared()
{
    static RandomGenerator generator;
    return generator;
}

void Seed(std::uint64_t seed)
{
    Shared() = RandomGenerator(seed);
}

float Value()
{
    return Shared().Value();
}

float Range(float min, float max)
{
    return Shared().Range(min, max);
}

int Range(int min, int max)
{
    return Shared().Range(min, max);
}

Vec2 InsideUnitCircle()
{
    return Shared().InsideUnitCircle();
}

Vec3 InsideUnitSphere()
{
    return Shared().InsideUnitSphere();
}

Vec3 OnUnitSphere()
{
    return Shared().OnUnitSphere();
}

} // namespace Random

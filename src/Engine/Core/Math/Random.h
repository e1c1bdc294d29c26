#pragma once

#include "Engine/Core/Math/Vector.h"

#include <cstdint>

/// A small seedable generator that gives the same numbers on every platform.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : _state(seed) {}

    std::uint32_t NextBits();

    /// From 0 to 1, both included.
    float Value();
    /// Both ends included.
    float Range(float min, float max);
    /// `max` excluded; `min` when there is nothing between them.
    int Range(int min, int max);

    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    std::uint64_t _state;
};

/// The generator that all game rules share. What is only drawn keeps a `RandomGenerator` of its own, so that a run
/// is the same with and without a window.
namespace Random {

RandomGenerator& Shared();
void Seed(std::uint64_t seed);

float Value();
float Range(float min, float max);
int Range(int min, int max);
Vec2 InsideUnitCircle();
Vec3 InsideUnitSphere();
Vec3 OnUnitSphere();

} // namespace Random

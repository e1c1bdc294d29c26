#pragma once

#include <glm/vec3.hpp>

#include <cstdint>

namespace Forge {

/// Random numbers that are the same for a seed on every machine, which the standard distributions are not.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : _state(seed) {}

    std::uint32_t Next();
    /// From -1 to 1.
    float Signed();
    glm::vec3 SignedVector();

private:
    std::uint64_t _state;
};

/// Smooth noise from 0 to 1, with features about one unit across.
float SmoothNoise(glm::vec3 point, std::uint32_t seed);

} // namespace Forge

/*
 * Repeatable random draws and smooth noise: SmoothNoise hashes the eight corners of a point's unit
 * cell with short-lived Dice and blends the values they give.
 */
#include "assetforge/Noise.h"

#include <glm/common.hpp>

namespace Forge {

std::uint32_t Dice::Next()
{
    // SplitMix64: neighbouring seeds give unrelated numbers from the first draw.
    auto mixed = _state += 0x9E3779B97F4A7C15u;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9u;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBu;
    return static_cast<std::uint32_t>(mixed >> 32);
}

float Dice::Signed()
{
    // A draw of 0 gives -1 and a draw of 2147483648 gives 0.
    return static_cast<float>(Next() / 2147483648.0 - 1);
}

glm::vec3 Dice::SignedVector()
{
    return {Signed(), Signed(), Signed()};
}

float SmoothNoise(glm::vec3 point, std::uint32_t seed)
{
    const glm::ivec3 cell(glm::floor(point));
    const auto blend = glm::smoothstep(0.f, 1.f, glm::fract(point));
    float sum = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::ivec3 step(corner & 1, corner >> 1 & 1, corner >> 2);
        auto hash = seed;
        // Each draw seeds the next, so the order of the axes counts and the corners (1, 2, 3) and
        // (3, 2, 1) get unrelated hashes.
        for (int axis = 0; axis < 3; ++axis)
            hash = Dice(hash + static_cast<std::uint32_t>(cell[axis] + step[axis])).Next();
        const auto weight = glm::mix(1.f - blend, blend, glm::vec3(step));
        sum += weight.x * weight.y * weight.z * Dice(hash).Signed();
    }
    return (sum + 1) / 2;
}

} // namespace Forge

#pragma once

#include <glm/vec2.hpp>

#include <vector>

namespace Forge {

/// Where each of some rectangles lies in an atlas.
struct Packing {
    /// Powers of two.
    glm::ivec2 Size;
    /// Bottom left corners, in the order given.
    std::vector<glm::ivec2> Corners;
};

/// Finds a small atlas in which each rectangle has a margin of its own all round. Throws when they outgrow the largest
/// texture that every phone can hold.
Packing Pack(const std::vector<glm::ivec2>& sizes, int margin);

} // namespace Forge

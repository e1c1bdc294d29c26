#pragma once

#include "assetforge/Images/Grid.h"
#include "assetforge/Models/Mesh.h"

#include <limits>

namespace Forge {

/// What is nearest at one pixel.
struct Fragment {
    static constexpr int NoFace = -1;

    int Face = NoFace;
    /// Of the face's three corners.
    glm::vec3 Weights{0};
    float Depth = std::numeric_limits<float>::infinity();
};

/// The box around a mesh's corners, after a transformation.
struct Extent {
    Extent(const Mesh& mesh, const glm::mat4& matrix);

    glm::vec3 Centre() const { return (Min + Max) / 2.f; }
    glm::vec3 Size() const { return Max - Min; }

    glm::vec3 Min{std::numeric_limits<float>::max()};
    glm::vec3 Max{std::numeric_limits<float>::lowest()};
};

/// Projects in parallel. `toPixels` gives a point's pixel in x and y, and its depth in z.
Grid<Fragment> Rasterize(const Mesh& mesh, const glm::mat4& toPixels, glm::ivec2 size);

} // namespace Forge

#pragma once

#include "assetforge/Models/Skeleton.h"

#include <array>

namespace Forge {

struct Vertex {
    glm::vec3 Position;
    glm::vec3 Normal;
    /// In linear light.
    glm::vec3 Color;
    int Bone = NoBone;
    /// A second bone, for a joint that bends softly, and its share of the pull.
    int BlendBone = NoBone;
    float Blend = 0;
};

struct Face {
    std::array<Vertex, 3> Corners;
    /// The light it gives off; black for most.
    glm::vec3 Glow;
};

/// Finished triangles in the model's space, in the rest pose.
using Mesh = std::vector<Face>;

/// Moves the faces, keeping their outsides out even when the matrix mirrors them.
void Transform(Mesh& mesh, const glm::mat4& matrix);

} // namespace Forge

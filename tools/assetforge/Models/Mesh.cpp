/*
 * Applies a matrix in place to the positions and normals of a mesh.
 */
#include "assetforge/Models/Mesh.h"

namespace Forge {

void Transform(Mesh& mesh, const glm::mat4& matrix)
{
    // The inverse transpose keeps normals perpendicular to their faces under uneven scale; the
    // matrix must be invertible.
    const auto forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
    const bool mirrors = glm::determinant(matrix) < 0;
    for (auto& face : mesh) {
        for (auto& corner : face.Corners) {
            corner.Position = TransformPoint(matrix, corner.Position);
            corner.Normal = glm::normalize(forNormals * corner.Normal);
        }
        if (mirrors)
            std::swap(face.Corners[1], face.Corners[2]);
    }
}

} // namespace Forge

#pragma once

#include <glm/vec3.hpp>

#include <array>
#include <map>
#include <vector>

namespace Forge {

/// Bare geometry, whose triangles share their corners so that it can be deformed without tearing. For each triangle
/// (a, b, c), the cross product of b - a and c - a points outwards.
class Solid {
public:
    using Ring = std::vector<glm::vec3>;

    /// Joins corners that lie together, and drops a triangle that this leaves with no area. So a ring may shrink to a
    /// point, and a bevel to nothing, with no special case.
    void AddTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c);
    /// Stretches a skin over rings of equal length. One that is to close repeats its first point. Rings that
    /// follow one another up the y axis turn from z towards x.
    void AddLoft(const std::vector<Ring>& rings);
    /// Closes the first and last of such rings, which must be convex.
    void AddCaps(const std::vector<Ring>& rings);

    /// For each corner of each triangle in turn. Faces that meet at less than the crease angle are shaded as one.
    std::vector<glm::vec3> CornerNormals(float creaseDegrees) const;

    std::vector<glm::vec3> Points;
    std::vector<std::array<int, 3>> Triangles;

private:
    int IndexOf(glm::vec3 point);

    std::map<std::array<long, 3>, int> _indices;
};

} // namespace Forge

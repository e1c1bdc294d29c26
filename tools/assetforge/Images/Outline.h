#pragma once

#include <glm/vec2.hpp>

#include <vector>

namespace Forge {

/// A flat figure bounded by straight edges: a polygon, or a glyph with its curves flattened.
class Outline {
public:
    struct Box {
        glm::vec2 Min;
        glm::vec2 Max;
    };

    /// Adds a closed contour. One that runs against the contour around it is a hole.
    void AddContour(const std::vector<glm::vec2>& points);
    /// Adds an open run of edges, for which only the unsigned distance means anything.
    void AddLine(const std::vector<glm::vec2>& points);

    bool IsEmpty() const { return _edges.empty(); }
    Box Bounds() const;
    /// To the nearest edge; negative inside.
    float Distance(glm::vec2 point) const;

private:
    struct Edge {
        glm::vec2 From;
        glm::vec2 To;
    };

    std::vector<Edge> _edges;
};

} // namespace Forge

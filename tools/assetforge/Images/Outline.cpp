/*
 * Keeps a figure as a flat list of directed edges and measures signed distances to it. The
 * direction of the edges decides what is inside.
 */
#include "assetforge/Images/Outline.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>

namespace Forge {

void Outline::AddContour(const std::vector<glm::vec2>& points)
{
    AddLine(points);
    // If the points already end where they began, AddLine drops this edge.
    if (!points.empty())
        AddLine({points.back(), points.front()});
}

void Outline::AddLine(const std::vector<glm::vec2>& points)
{
    for (std::size_t i = 1; i < points.size(); ++i)
        if (points[i - 1] != points[i])
            _edges.push_back({points[i - 1], points[i]});
}

Outline::Box Outline::Bounds() const
{
    if (IsEmpty())
        return {};
    Box box{_edges[0].From, _edges[0].From};
    for (const auto& [from, to] : _edges)
        box = {glm::min(box.Min, glm::min(from, to)), glm::max(box.Max, glm::max(from, to))};
    return box;
}

float Outline::Distance(glm::vec2 point) const
{
    auto nearestSquared = std::numeric_limits<float>::max();
    int winding = 0;
    for (const auto& [from, to] : _edges) {
        const auto along = to - from;
        const auto offset = point - from;
        // The clamp keeps the nearest point between the edge's ends.
        const auto gap = offset - along * std::clamp(glm::dot(offset, along) / glm::dot(along, along), 0.f, 1.f);
        nearestSquared = std::min(nearestSquared, glm::dot(gap, gap));

        const bool rises = from.y <= point.y;
        // Counts edges crossed by a ray to the right, up as 1 and down as -1. A hole's opposite
        // direction brings the sum back to 0. Treating `<=` alike at both ends counts a shared
        // corner once.
        if (rises != (to.y <= point.y) && rises == (along.x * offset.y > along.y * offset.x))
            winding += rises ? 1 : -1;
    }
    return std::sqrt(nearestSquared) * (winding == 0 ? 1.f : -1.f);
}

} // namespace Forge

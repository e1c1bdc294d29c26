/*
 * Builds a solid from a flat outline. The outline is read and made anticlockwise, which the inset
 * and the ear test both rely on, then drawn in by the bevel to make the face. A loft through four
 * rings forms the sides, and the triangulated face closes the front and, given any depth, the
 * back.
 */
#include "assetforge/Models/Extrusion.h"

#include "assetforge/Recipes/Value.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <numeric>

namespace Forge {
namespace {

using Polygon = std::vector<glm::vec2>;
using Triangle = std::array<std::size_t, 3>;

/// Positive when the way from a through b to c turns left.
float Turn(glm::vec2 a, glm::vec2 b, glm::vec2 c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Anticlockwise, whichever way it was written.
Polygon ReadOutline(const Value& part)
{
    Polygon outline;
    for (const auto& point : part["outline"].Items(3))
        outline.push_back(point.Vec2());
    // The mirrored half is added from the last point back, so the outline runs on round. Points on
    // the axis then appear twice, and the next steps drop the copies.
    if (part.Flag("symmetric"))
        for (auto i = outline.size(); i-- > 0;)
            outline.emplace_back(-outline[i].x, outline[i].y);
    // Equal neighbours would give Inset an edge of no length to normalize.
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    if (outline.size() > 1 && outline.front() == outline.back())
        outline.pop_back();

    // Twice the signed area, as a fan from the first point. Where the outline is not convex, some
    // triangles count as negative and cancel the excess.
    float area = 0;
    for (std::size_t i = 2; i < outline.size(); ++i)
        area += Turn(outline[0], outline[i - 1], outline[i]);
    if (area == 0)
        part["outline"].Fail("the outline crosses itself or has no area");
    if (area < 0)
        std::ranges::reverse(outline);
    return outline;
}

// An ear turns left at its tip and has no other remaining point inside it or on its edge.
bool IsEar(const Polygon& outline, const Triangle& corners, const std::vector<std::size_t>& remaining)
{
    const auto a = outline[corners[0]], b = outline[corners[1]], c = outline[corners[2]];
    return Turn(a, b, c) > 0 && std::ranges::none_of(remaining, [&](std::size_t other) {
               const auto point = outline[other];
               return std::ranges::count(corners, other) == 0 && Turn(a, b, point) >= 0 && Turn(b, c, point) >= 0 &&
                      Turn(c, a, point) >= 0;
           });
}

std::vector<Triangle> Triangulate(const Polygon& outline, const Value& source)
{
    std::vector<std::size_t> remaining(outline.size());
    std::iota(remaining.begin(), remaining.end(), 0);
    std::vector<Triangle> triangles;
    for (std::size_t tip = 0; remaining.size() >= 3;) {
        const auto count = remaining.size();
        if (tip == count)
            source.Fail("the outline crosses itself or has no area");
        const Triangle corners{remaining[(tip + count - 1) % count], remaining[tip], remaining[(tip + 1) % count]};
        if (IsEar(outline, corners, remaining)) {
            triangles.push_back(corners);
            std::erase(remaining, corners[1]);
            // A cut can turn its neighbours into ears, so the search starts again. If tip reaches
            // the count, a whole round has found none.
            tip = 0;
        } else {
            ++tip;
        }
    }
    return triangles;
}

Polygon Inset(const Polygon& outline, float distance)
{
    // Keeps the mitre of a needle-sharp corner from shooting across the face.
    constexpr float SmallestMitreDivisor = 0.25f;
    Polygon inset;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const auto in = glm::normalize(outline[i] - outline[(i + outline.size() - 1) % outline.size()]);
        const auto out = glm::normalize(outline[(i + 1) % outline.size()] - outline[i]);
        // Sized so that the edges, not the corner, move by the distance. At a right angle the
        // corner (1, 0) of a unit square goes to (1 - d, d).
        const auto along = (in + out) / std::max(1 + glm::dot(in, out), SmallestMitreDivisor);
        inset.push_back(outline[i] + glm::vec2(-along.y, along.x) * distance);
    }
    return inset;
}

Solid::Ring RingAt(const Polygon& outline, float z)
{
    Solid::Ring ring;
    for (const auto point : outline)
        ring.emplace_back(point, z);
    // The first point again, to close the ring. Indices into the outline still fit.
    ring.push_back(ring.front());
    return ring;
}

} // namespace

Solid Extrude(const Value& part)
{
    const auto outline = ReadOutline(part);
    const auto half = part.Number("depth", 0, NotNegative) / 2;
    const auto bevel = part.Number("bevel", 0, {0, half});
    const auto face = Inset(outline, bevel);
    const auto back = RingAt(face, -half);
    const auto front = RingAt(face, half);

    Solid solid;
    // Depth 0.4 and bevel 0.1 give rings at z -0.2, -0.1, 0.1 and 0.2. The limit on bevel keeps
    // them in this order.
    solid.AddLoft({back, RingAt(outline, bevel - half), RingAt(outline, half - bevel), front});
    for (const auto& [a, b, c] : Triangulate(face, part["outline"])) {
        solid.AddTriangle(front[a], front[b], front[c]);
        // Two corners change places so that this face looks the other way.
        if (half > 0)
            solid.AddTriangle(back[a], back[c], back[b]);
    }
    return solid;
}

} // namespace Forge

/*
 * Draws triangles into a grid that keeps, for each pixel, the nearest face with its weights and
 * depth. Rasterize transforms the corners and hands each face to Fill, which tests the pixel
 * centres in the triangle's box. Extent measures a mesh under a matrix, so that a caller can fit
 * the picture before drawing it.
 */
#include "assetforge/Portraits/Raster.h"

#include <algorithm>

namespace Forge {
namespace {

/// Twice the triangle's area, signed by its winding.
float Span(glm::vec2 a, glm::vec2 b, glm::vec2 c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

void Fill(Grid<Fragment>& fragments, int face, glm::vec3 a, glm::vec3 b, glm::vec3 c)
{
    // So that rounding opens no crack between neighbours.
    constexpr float Overlap = 1e-4f;
    const auto span = Span(a, b, c);
    // A triangle seen edge-on has no area to divide the weights by.
    if (span == 0)
        return;

    const glm::ivec2 first(glm::max(glm::vec2(glm::min(a, glm::min(b, c))), glm::vec2(0)));
    // A triangle wholly past the grid's far edges ends up with last below first, and the loops do
    // nothing.
    const glm::ivec2 last(glm::min(glm::vec2(glm::max(a, glm::max(b, c))), glm::vec2(fragments.Size() - 1)));
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const auto point = glm::vec2(x, y) + 0.5f;
            // Dividing by the signed area makes the weights positive inside for either winding, so
            // both sides of a face are drawn.
            const auto weights = glm::vec3(Span(point, b, c), Span(a, point, c), Span(a, b, point)) / span;
            const auto depth = glm::dot(weights, {a.z, b.z, c.z});
            auto& fragment = fragments[{x, y}];
            // At equal depth the earlier face stays.
            if (std::min({weights.x, weights.y, weights.z}) >= -Overlap && depth < fragment.Depth)
                fragment = {face, weights, depth};
        }
    }
}

} // namespace

Extent::Extent(const Mesh& mesh, const glm::mat4& matrix)
{
    for (const auto& face : mesh) {
        for (const auto& corner : face.Corners) {
            const auto point = TransformPoint(matrix, corner.Position);
            Min = glm::min(Min, point);
            Max = glm::max(Max, point);
        }
    }
}

Grid<Fragment> Rasterize(const Mesh& mesh, const glm::mat4& toPixels, glm::ivec2 size)
{
    Grid<Fragment> fragments(size);
    for (int face = 0; face < std::ssize(mesh); ++face) {
        const auto corner = [&](int index) { return TransformPoint(toPixels, mesh[face].Corners[index].Position); };
        Fill(fragments, face, corner(0), corner(1), corner(2));
    }
    return fragments;
}

} // namespace Forge

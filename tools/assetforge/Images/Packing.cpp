/*
 * Finds places for rectangles in the first atlas size that holds them all, growing it from small
 * to large.
 */
#include "assetforge/Images/Packing.h"

#include <fmt/core.h>
#include <stb/stb_rect_pack.h>

#include <stdexcept>

namespace Forge {
namespace {

constexpr int SmallestSide = 16;
constexpr int LargestSide = 4096;

bool TryPack(std::vector<stbrp_rect>& rectangles, glm::ivec2 size)
{
    stbrp_context context;
    // With as many nodes as the width, stb_rect_pack need not round widths up.
    std::vector<stbrp_node> workspace(size.x);
    stbrp_init_target(&context, size.x, size.y, workspace.data(), size.x);
    return stbrp_pack_rects(&context, rectangles.data(), static_cast<int>(rectangles.size()));
}

} // namespace

Packing Pack(const std::vector<glm::ivec2>& sizes, int margin)
{
    std::vector<stbrp_rect> rectangles;
    for (const auto size : sizes)
        rectangles.push_back({.w = size.x + 2 * margin, .h = size.y + 2 * margin});

    Packing packing{glm::ivec2(SmallestSide)};
    while (!TryPack(rectangles, packing.Size)) {
        // Width doubles before height: 16 by 16, 32 by 16, 32 by 32. So the height reaches the
        // limit last, and the largest square has been tried by then.
        if (packing.Size.y == LargestSide)
            throw std::runtime_error(fmt::format("the atlas would be larger than {0} by {0}", LargestSide));
        (packing.Size.x == packing.Size.y ? packing.Size.x : packing.Size.y) *= 2;
    }
    // stb_rect_pack restores the order given, so corners match `sizes` by index. The margin is
    // added to reach the content's own corner.
    for (const auto& rectangle : rectangles)
        packing.Corners.emplace_back(rectangle.x + margin, rectangle.y + margin);
    return packing;
}

} // namespace Forge

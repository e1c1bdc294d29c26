/*
 * Keeps pixels in one row-major array, whose size is checked before it is allocated and whose
 * indices are checked on each single access.
 */
#include "Engine/Graphics/Images/Image.h"

#include <fmt/core.h>

#include <algorithm>

Image::Image(int width, int height, Color fill) : _size(width, height)
{
    if (std::min(width, height) < 0 || std::max(width, height) > MaxSide)
        throw ImageError(fmt::format("an image cannot be {} by {} pixels", width, height));
    _pixels.assign(static_cast<std::size_t>(width) * height, fill);
}

void Image::FlipRows()
{
    const auto row = [&](int y) { return _pixels.begin() + static_cast<std::ptrdiff_t>(y) * Width(); };
    // Stops at the middle: of 5 rows, 0 swaps with 4 and 1 with 3, while 2 stays.
    for (int y = 0; y < Height() / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(Height() - 1 - y));
}

std::size_t Image::IndexOf(int x, int y) const
{
    if (x < 0 || y < 0 || x >= Width() || y >= Height())
        throw std::out_of_range(fmt::format("({}, {}) lies outside an image of {} by {}", x, y, Width(), Height()));
    // In an image 4 wide, (1, 2) is at 2 * 4 + 1 = 9.
    return static_cast<std::size_t>(y) * Width() + x;
}

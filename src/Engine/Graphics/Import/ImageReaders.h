#pragma once

#include "Engine/Graphics/Images/Image.h"

#include <cstdint>
#include <string_view>

/// The reader of each format that the game takes from a file. `Measure*` checks the header, and what it claims
/// against the bytes that the file holds, and allocates nothing for the pixels; `Decode*` measures first and then
/// reads, with the library's own limits set. Each gives rows from the top, as the files hold them, and throws
/// `ImageError`.
namespace ImageReaders {

Vec2Int MeasurePng(std::string_view bytes);
Image DecodePng(std::string_view bytes);

Vec2Int MeasureJpeg(std::string_view bytes);
Image DecodeJpeg(std::string_view bytes);

Vec2Int MeasureTga(std::string_view bytes);
Image DecodeTga(std::string_view bytes);

Vec2Int MeasureExr(std::string_view bytes);
Image DecodeExr(std::string_view bytes);

/// Refuses an image larger than `Image::MaxSide` a side or `Image::MaxPixels` in all, or with no pixels, naming its
/// size. Sides are taken wide, since a header may claim more than an int holds.
Vec2Int CheckSize(std::int64_t width, std::int64_t height);

/// Refuses a file that holds fewer bytes than its header's image needs at the least, which a reader that fills in
/// what is missing would make up.
void CheckHeld(std::uint64_t held, std::uint64_t least, Vec2Int size);

} // namespace ImageReaders

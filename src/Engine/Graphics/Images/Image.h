#pragma once

#include "Engine/Graphics/Images/Color32.h"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

enum class ImageFormat { Exr, Jpg, Png, Tga };

/// Bytes that are no image, or an image that cannot be written.
class ImageError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Pixels in memory: sRGB with straight alpha, counted from the bottom left.
class Image {
public:
    /// The largest image that the game takes from a file, whatever made it: no side above `MaxSide`, and no more than
    /// `MaxPixels` in all, so that a header that lies cannot ask for gigabytes. Larger ones are refused, with their
    /// size.
    static constexpr int MaxSide = 16384;
    static constexpr std::int64_t MaxPixels = std::int64_t{4096} * 4096;

    Image() = default;
    /// Throws `ImageError` for a side below 0 or above `MaxSide`.
    Image(int width, int height, Color fill = Color::Clear);

    /// Reads a file's bytes as that format alone, which its holder's name and place say, never as another: the
    /// signature and what the header claims are checked by `Measure` before anything is allocated. Throws `ImageError`.
    static Image Decode(std::string_view bytes, ImageFormat format);
    /// The size of a file's image, without the work of decoding it, once its signature and its header have been
    /// checked against the largest image and the bytes that the file holds. Throws `ImageError`.
    static Vec2Int Measure(std::string_view bytes, ImageFormat format);
    /// The bytes of a file. Throws `ImageError`.
    std::string Encode(ImageFormat format) const;

    int Width() const { return _size.x; }
    int Height() const { return _size.y; }
    Vec2Int Size() const { return _size; }
    bool IsEmpty() const { return _pixels.empty(); }

    /// These throw `std::out_of_range`.
    Color Pixel(int x, int y) const { return _pixels[IndexOf(x, y)].ToColor(); }
    void SetPixel(int x, int y, Color color) { _pixels[IndexOf(x, y)] = color; }

    /// Row after row, the bottom one first.
    std::span<const Color32> Pixels() const { return _pixels; }
    std::span<Color32> Pixels() { return _pixels; }

    /// Turns it upside down, since most files hold the top row first.
    void FlipRows();

private:
    std::size_t IndexOf(int x, int y) const;

    Vec2Int _size;
    std::vector<Color32> _pixels;
};

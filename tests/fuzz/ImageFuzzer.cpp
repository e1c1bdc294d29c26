// Reads the input as an image of the format that its first byte picks: a sprite's PNG, a model's JPEG, or a TGA or an
// EXR as the toolkit loads them. Whatever the bytes, the reader either refuses them or gives an image within the
// game's limits, of the size that the check before it measured.

#include "Engine/Graphics/Images/Image.h"
#include "Sandbox.h"

#include <array>

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    if (size == 0)
        return 0;
    constexpr std::array formats{ImageFormat::Png, ImageFormat::Jpg, ImageFormat::Tga, ImageFormat::Exr};
    const ImageFormat format = formats[static_cast<unsigned char>(data[0]) % formats.size()];
    const std::string_view bytes(data + 1, size - 1);

    Vec2Int measured;
    try {
        measured = Image::Measure(bytes, format);
    } catch (const ImageError&) {
        measured = {};
    }
    try {
        const Image image = Image::Decode(bytes, format);
        Demand(image.Size() == measured, "an image that decodes has the size that was measured");
        Demand(std::int64_t{image.Width()} * image.Height() <= Image::MaxPixels &&
                   std::max(image.Width(), image.Height()) <= Image::MaxSide,
               "an image that decodes is within the game's limits");
        Demand(image.Pixels().size() == std::size_t(image.Width()) * image.Height(), "every pixel is there");
    } catch (const ImageError&) {
    }
    return 0;
}

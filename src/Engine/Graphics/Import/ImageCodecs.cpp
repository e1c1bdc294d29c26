/*
 * Chooses the reader or writer for an image's format, and holds the size checks meant for the
 * readers. The codecs work on rows from the top while an `Image` keeps them the other way up, so
 * `Decode` flips what a reader returns and `Encode` flips a copy before writing. EXR is written as
 * linear floats, the other formats from the pixels' bytes as they are. Failures found here are
 * thrown as `ImageError`.
 */
#include "Engine/Graphics/Images/Image.h"
#include "Engine/Graphics/Import/ImageReaders.h"

#include <fmt/core.h>
#include <stb/stb_image_write.h>
#include <tinyexr.h>

#include <algorithm>
#include <array>
#include <memory>

namespace {

constexpr int Channels = 4;
constexpr int JpgQuality = 90;

/// What a C library has allocated for us.
template <class T>
using Allocated = std::unique_ptr<T, decltype([](T* memory) { std::free(memory); })>;

// The text is copied into the error before the library's message is freed, which is why the error
// is built first and thrown last.
[[noreturn]] void ThrowExrError(const char* message)
{
    const ImageError error(fmt::format("the EXR image cannot be written: {}", message ? message : "no reason given"));
    FreeEXRErrorMessage(message);
    throw error;
}

std::string EncodeExr(const Image& image)
{
    // The format keeps each channel in a plane of its own, in the alphabet's order.
    std::array<std::vector<float>, Channels> planes;
    // Plane 0 takes `light[3]`, the alpha, and plane 3 takes `light[0]`, the red, which matches
    // the names "ABGR" given below.
    for (const Color32 pixel : image.Pixels()) {
        const Vec4 light = ToLinear(pixel.ToColor());
        for (int i = 0; i < Channels; ++i)
            planes[i].push_back(light[Channels - 1 - i]);
    }
    std::array<unsigned char*, Channels> planeBytes;
    std::array<EXRChannelInfo, Channels> channels{};
    std::array<int, Channels> types;
    for (int i = 0; i < Channels; ++i) {
        planeBytes[i] = reinterpret_cast<unsigned char*>(planes[i].data());
        // The rest of the name is already zero from the `{}` above, which ends the string.
        channels[i].name[0] = "ABGR"[i];
        types[i] = TINYEXR_PIXELTYPE_FLOAT;
    }

    EXRHeader header;
    InitEXRHeader(&header);
    header.compression_type = TINYEXR_COMPRESSIONTYPE_ZIP;
    header.num_channels = Channels;
    header.channels = channels.data();
    // The same type for what is in memory and what is written, so nothing is converted. The header
    // and the image borrow these local arrays, so the library's own functions for freeing them
    // must not be called on them.
    header.pixel_types = header.requested_pixel_types = types.data();

    EXRImage exr;
    InitEXRImage(&exr);
    exr.num_channels = Channels;
    exr.images = planeBytes.data();
    exr.width = image.Width();
    exr.height = image.Height();

    unsigned char* bytes = nullptr;
    const char* message = nullptr;
    const std::size_t length = SaveEXRImageToMemory(&exr, &header, &bytes, &message);
    if (length == 0)
        ThrowExrError(message);
    // Owned before the string is made, so that the bytes are freed even if that copy throws.
    const Allocated<unsigned char> owned(bytes);
    return {bytes, bytes + length};
}

std::string EncodeBytes(const Image& image, ImageFormat format)
{
    std::string file;
    // The library may call this many times with a piece of the file each. It captures nothing,
    // since it must turn into a plain function pointer; the string comes through `target` instead.
    const auto append = [](void* target, void* data, int count) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), count);
    };
    const int width = image.Width();
    const int height = image.Height();
    const void* pixels = image.Pixels().data();

    bool written = false;
    // PNG alone is told the length of a row in bytes; the other two writers take the rows as
    // packed.
    if (format == ImageFormat::Png)
        written = stbi_write_png_to_func(append, &file, width, height, Channels, pixels, width * Channels);
    else if (format == ImageFormat::Jpg)
        written = stbi_write_jpg_to_func(append, &file, width, height, Channels, pixels, JpgQuality);
    else
        written = stbi_write_tga_to_func(append, &file, width, height, Channels, pixels);
    if (!written)
        throw ImageError("the image could not be encoded");
    return file;
}

} // namespace

Vec2Int ImageReaders::CheckSize(std::int64_t width, std::int64_t height)
{
    // The sides are tested before the product, which is therefore not computed for huge claims
    // that could overflow it.
    if (std::min(width, height) < 1 || std::max(width, height) > Image::MaxSide || width * height > Image::MaxPixels)
        throw ImageError(fmt::format("the image is {} by {} pixels, and the game takes none larger than {} a side or "
                                     "{} in all",
                                     width, height, Image::MaxSide, Image::MaxPixels));
    return {static_cast<int>(width), static_cast<int>(height)};
}

void ImageReaders::CheckHeld(std::uint64_t held, std::uint64_t least, Vec2Int size)
{
    if (held < least)
        throw ImageError(fmt::format("the file is cut short: it holds {} bytes of pixels, and an image of {} by {} "
                                     "needs at least {}",
                                     held, size.x, size.y, least));
}

Vec2Int Image::Measure(std::string_view bytes, ImageFormat format)
{
    switch (format) {
    case ImageFormat::Exr: return ImageReaders::MeasureExr(bytes);
    case ImageFormat::Jpg: return ImageReaders::MeasureJpeg(bytes);
    case ImageFormat::Png: return ImageReaders::MeasurePng(bytes);
    case ImageFormat::Tga: return ImageReaders::MeasureTga(bytes);
    }
    // Reached by a value outside the enum, such as one cast from a number.
    throw ImageError("no such format");
}

Image Image::Decode(std::string_view bytes, ImageFormat format)
{
    Image image = [&] {
        switch (format) {
        case ImageFormat::Exr: return ImageReaders::DecodeExr(bytes);
        case ImageFormat::Jpg: return ImageReaders::DecodeJpeg(bytes);
        case ImageFormat::Png: return ImageReaders::DecodePng(bytes);
        case ImageFormat::Tga: return ImageReaders::DecodeTga(bytes);
        }
        throw ImageError("no such format");
    }();
    image.FlipRows();
    return image;
}

std::string Image::Encode(ImageFormat format) const
{
    if (IsEmpty())
        throw ImageError("an empty image cannot be written");
    // A copy, since encoding must leave this image as it was.
    Image topFirst = *this;
    topFirst.FlipRows();
    return format == ImageFormat::Exr ? EncodeExr(topFirst) : EncodeBytes(topFirst, format);
}

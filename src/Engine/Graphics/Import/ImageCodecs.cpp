#include "Engine/Graphics/Images/Image.h"

#include <fmt/core.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#include <tinyexr.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <memory>

namespace {

constexpr int Channels = 4;
constexpr int JpgQuality = 90;

/// What a C library has allocated for us.
template <class T>
using Allocated = std::unique_ptr<T, decltype([](T* memory) { std::free(memory); })>;

const unsigned char* Unsigned(std::string_view bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

int Length(std::string_view bytes)
{
    return static_cast<int>(std::min<std::size_t>(bytes.size(), INT_MAX));
}

Vec2Int SizeInHeader(std::string_view bytes)
{
    Vec2Int size;
    if (!stbi_info_from_memory(Unsigned(bytes), Length(bytes), &size.x, &size.y, nullptr))
        throw ImageError("not a PNG, JPG, TGA or EXR image");
    return size;
}

[[noreturn]] void ThrowExrError(const char* message)
{
    const ImageError error(fmt::format("bad EXR image: {}", message ? message : "no reason given"));
    FreeEXRErrorMessage(message);
    throw error;
}

/// The library's one-call reader leaks a header that it has read half of, so the header is tried first.
void CheckExrHeader(std::string_view bytes)
{
    EXRVersion version;
    if (ParseEXRVersionFromMemory(&version, Unsigned(bytes), bytes.size()) != TINYEXR_SUCCESS)
        ThrowExrError(nullptr);

    EXRHeader header;
    InitEXRHeader(&header);
    const char* message = nullptr;
    const int result = ParseEXRHeaderFromMemory(&header, &version, Unsigned(bytes), bytes.size(), &message);
    FreeEXRHeader(&header);
    if (result != TINYEXR_SUCCESS)
        ThrowExrError(message);
}

// Each of the four works on rows from the top, as the files have them.

Image DecodeExr(std::string_view bytes)
{
    CheckExrHeader(bytes);
    float* values = nullptr;
    Vec2Int size;
    const char* message = nullptr;
    if (LoadEXRFromMemory(&values, &size.x, &size.y, Unsigned(bytes), bytes.size(), &message) != TINYEXR_SUCCESS)
        ThrowExrError(message);
    const Allocated<float> owned(values);

    Image image(size.x, size.y);
    for (Color32& pixel : image.Pixels()) {
        pixel = FromLinear({values[0], values[1], values[2], values[3]});
        values += Channels;
    }
    return image;
}

Image DecodeBytes(std::string_view bytes)
{
    // The size is tested first, so that a lying header cannot ask for gigabytes.
    Vec2Int size = SizeInHeader(bytes);
    Image image(size.x, size.y);

    const Allocated<stbi_uc> pixels(
        stbi_load_from_memory(Unsigned(bytes), Length(bytes), &size.x, &size.y, nullptr, Channels));
    if (!pixels || size != image.Size() || image.IsEmpty())
        throw ImageError("the image is damaged");
    std::memcpy(static_cast<void*>(image.Pixels().data()), pixels.get(), image.Pixels().size_bytes());
    return image;
}

std::string EncodeExr(const Image& image)
{
    // The format keeps each channel in a plane of its own, in the alphabet's order.
    std::array<std::vector<float>, Channels> planes;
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
        channels[i].name[0] = "ABGR"[i];
        types[i] = TINYEXR_PIXELTYPE_FLOAT;
    }

    EXRHeader header;
    InitEXRHeader(&header);
    header.compression_type = TINYEXR_COMPRESSIONTYPE_ZIP;
    header.num_channels = Channels;
    header.channels = channels.data();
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
    const Allocated<unsigned char> owned(bytes);
    return {bytes, bytes + length};
}

std::string EncodeBytes(const Image& image, ImageFormat format)
{
    std::string file;
    const auto append = [](void* target, void* data, int count) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), count);
    };
    const int width = image.Width();
    const int height = image.Height();
    const void* pixels = image.Pixels().data();

    bool written = false;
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

namespace {

std::string_view SignatureOf(ImageFormat format)
{
    switch (format) {
    case ImageFormat::Exr: return "\x76\x2f\x31\x01";
    case ImageFormat::Jpg: return "\xff\xd8\xff";
    case ImageFormat::Png: return "\x89PNG\r\n\x1a\n";
    case ImageFormat::Tga: return {};
    }
    return {};
}

std::string_view NameOf(ImageFormat format)
{
    switch (format) {
    case ImageFormat::Exr: return "EXR";
    case ImageFormat::Jpg: return "JPEG";
    case ImageFormat::Png: return "PNG";
    case ImageFormat::Tga: return "TGA";
    }
    return {};
}

void CheckSize(Vec2Int size)
{
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > Image::MaxSide ||
        std::int64_t{size.x} * size.y > Image::MaxPixels)
        throw ImageError(
            fmt::format("the image is {} by {} pixels, and the game takes none larger than {} a side or {} "
                        "in all",
                        size.x, size.y, Image::MaxSide, Image::MaxPixels));
}

} // namespace

Vec2Int Image::Measure(std::string_view bytes, ImageFormat format)
{
    if (!bytes.starts_with(SignatureOf(format)))
        throw ImageError(fmt::format("not a {} image", NameOf(format)));
    if (format == ImageFormat::Exr)
        return DecodeExr(bytes).Size();
    const Vec2Int size = SizeInHeader(bytes);
    CheckSize(size);
    return size;
}

Image Image::Decode(std::string_view bytes, ImageFormat format)
{
    if (format != ImageFormat::Exr)
        Measure(bytes, format);
    Image image = format == ImageFormat::Exr ? DecodeExr(bytes) : DecodeBytes(bytes);
    CheckSize(image.Size());
    image.FlipRows();
    return image;
}

std::string Image::Encode(ImageFormat format) const
{
    if (IsEmpty())
        throw ImageError("an empty image cannot be written");
    Image topFirst = *this;
    topFirst.FlipRows();
    return format == ImageFormat::Exr ? EncodeExr(topFirst) : EncodeBytes(topFirst, format);
}

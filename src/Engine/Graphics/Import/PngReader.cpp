#include "Engine/Graphics/Import/ImageReaders.h"

#include <fmt/core.h>
#include <spng.h>

#include <array>
#include <memory>

namespace {

constexpr std::string_view Signature = "\x89PNG\r\n\x1a\n";
constexpr std::size_t ChunkFrame = 12; // its length, its type and its checksum
constexpr std::uint32_t LongestChunk = 0x7fffffff;
/// Deflate codes a run of 258 bytes in no fewer than two bits, so no stream grows more than this when inflated.
constexpr std::uint64_t MostInflation = 1032;
/// Text, colour profiles and the like, inflated, that one file may hold, in one chunk and in all: they are never used,
/// yet the library keeps them. The image data is not held to it.
constexpr std::size_t MostChunkBytes = std::size_t{16} << 20;

std::uint32_t BigEndian(std::string_view bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

/// The checksum of a chunk's type and data, as the format defines it.
std::uint32_t Crc(std::string_view bytes)
{
    static const auto table = [] {
        std::array<std::uint32_t, 256> table{};
        for (std::uint32_t n = 0; n < table.size(); ++n) {
            std::uint32_t c = n;
            for (int bit = 0; bit < 8; ++bit)
                c = c & 1 ? 0xedb88320 ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
        return table;
    }();
    std::uint32_t crc = 0xffffffff;
    for (const char byte : bytes)
        crc = table[(crc ^ static_cast<unsigned char>(byte)) & 0xff] ^ (crc >> 8);
    return ~crc;
}

/// What the chunks say, found by walking them without the library, so that a file whose chunks run past its end, or
/// that holds no pixels, is refused before the library is given it. Every checksum is checked here too, since the
/// library stops reading once it has the pixels that it wants.
struct Layout {
    std::int64_t width = 0;
    std::int64_t height = 0;
    int bitDepth = 0;
    int colourType = 0;
    std::uint64_t imageDataBytes = 0;
};

Layout ReadLayout(std::string_view bytes)
{
    if (!bytes.starts_with(Signature))
        throw ImageError("not a PNG image");
    Layout layout;
    bool isEnded = false;
    for (std::size_t at = Signature.size(); !isEnded;) {
        if (bytes.size() - at < ChunkFrame)
            throw ImageError("the file is cut short: it ends before its IEND");
        const std::uint32_t length = BigEndian(bytes, at);
        const std::string_view type = bytes.substr(at + 4, 4);
        if (length > LongestChunk || bytes.size() - at - ChunkFrame < length)
            throw ImageError(fmt::format("the file is cut short: its chunk {} runs past its end", type));
        const std::size_t data = at + 8;
        if (at == Signature.size()) {
            if (type != "IHDR" || length != 13)
                throw ImageError("the image is damaged: it does not start with its IHDR");
            layout.width = BigEndian(bytes, data);
            layout.height = BigEndian(bytes, data + 4);
            layout.bitDepth = static_cast<unsigned char>(bytes[data + 8]);
            layout.colourType = static_cast<unsigned char>(bytes[data + 9]);
        }
        if (Crc(bytes.substr(at + 4, 4 + length)) != BigEndian(bytes, data + length))
            throw ImageError(fmt::format("the image is damaged: the checksum of its chunk {} fails", type));
        if (type == "IDAT")
            layout.imageDataBytes += length;
        isEnded = type == "IEND";
        at = data + length + 4;
    }
    if (layout.imageDataBytes == 0)
        throw ImageError("the image is damaged: it holds no image data (IDAT)");
    return layout;
}

int ChannelsOf(int colourType)
{
    switch (colourType) {
    case 0: return 1;
    case 2: return 3;
    case 3: return 1;
    case 4: return 2;
    case 6: return 4;
    }
    throw ImageError(fmt::format("the image is damaged: its colour type is {}", colourType));
}

using Context = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;

void Check(int result)
{
    if (result != 0)
        throw ImageError(fmt::format("the image is damaged: {}", spng_strerror(result)));
}

/// The library, with its limits set and the file given to it, and the header read.
Context Open(std::string_view bytes)
{
    Context context(spng_ctx_new(0), &spng_ctx_free);
    if (!context)
        throw ImageError("the PNG reader cannot start");
    Check(spng_set_image_limits(context.get(), Image::MaxSide, Image::MaxSide));
    Check(spng_set_chunk_limits(context.get(), MostChunkBytes, MostChunkBytes));
    // A checksum that fails is damage, in any chunk.
    Check(spng_set_crc_action(context.get(), SPNG_CRC_ERROR, SPNG_CRC_ERROR));
    Check(spng_set_png_buffer(context.get(), bytes.data(), bytes.size()));
    spng_ihdr header{};
    Check(spng_get_ihdr(context.get(), &header));
    return context;
}

} // namespace

Vec2Int ImageReaders::MeasurePng(std::string_view bytes)
{
    const Layout layout = ReadLayout(bytes);
    const Vec2Int size = CheckSize(layout.width, layout.height);
    // The pixels without their filter bytes, packed, which the image data must inflate to at the least.
    const std::uint64_t rowBits = static_cast<std::uint64_t>(ChannelsOf(layout.colourType)) * layout.bitDepth * size.x;
    const std::uint64_t least = (rowBits + 7) / 8 * size.y;
    CheckHeld(layout.imageDataBytes, (least + MostInflation - 1) / MostInflation, size);
    Open(bytes);
    return size;
}

Image ImageReaders::DecodePng(std::string_view bytes)
{
    const Vec2Int size = MeasurePng(bytes);
    const Context context = Open(bytes);
    Image image(size.x, size.y);
    std::size_t length = 0;
    Check(spng_decoded_image_size(context.get(), SPNG_FMT_RGBA8, &length));
    if (length != image.Pixels().size_bytes())
        throw ImageError("the image is damaged: its size changed as it was read");
    Check(spng_decode_image(context.get(), image.Pixels().data(), length, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS));
    return image;
}

/*
 * Reads a TGA image, plain or run-length coded, into RGBA pixels. Measuring and decoding both
 * start at ReadHeader, which turns the header's bytes into a small record and passes the size and
 * the bytes held to shared checks before an image is allocated. Decoding then walks the pixel data
 * once, converting each pixel by that record and placing it by a running count, so both codings
 * share the same handling of row and column order.
 */
#include "Engine/Graphics/Import/ImageReaders.h"

#include <fmt/core.h>

namespace {

// The format has no signature: its header is checked field by field instead.
constexpr std::size_t HeaderBytes = 18;
constexpr int LongestRun = 128;

enum Kind : unsigned char { TrueColour = 2, Grey = 3, TrueColourRuns = 10, GreyRuns = 11 };

struct Header {
    std::size_t pixelsStart = 0;
    Vec2Int size;
    int bytesPerPixel = 0;
    bool isGrey = false;
    bool hasRuns = false;
    bool isTopFirst = false;
    bool isRightToLeft = false;
};

// The caller must know that two bytes are there. Bytes 0x80 0x02 give 0x0280, which is 640.
unsigned LittleEndian(std::string_view bytes, std::size_t at)
{
    return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
}

Header ReadHeader(std::string_view bytes)
{
    if (bytes.size() < HeaderBytes)
        throw ImageError("not a TGA image: it is shorter than a header");
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
    const unsigned kind = byte(2);
    if (kind != TrueColour && kind != Grey && kind != TrueColourRuns && kind != GreyRuns)
        throw ImageError(fmt::format("not a TGA image that the game reads: its kind is {}, and only true colour and "
                                     "grey ones, plain or run-length, are read",
                                     kind));
    // A colour map may come with a true-colour image, unused; it is passed over.
    if (byte(1) > 1)
        throw ImageError("not a TGA image: its colour map type is neither 0 nor 1");
    // The map lies between the header and the pixels, so its size is needed even though its
    // colours are not. Entry sizes are rounded up to whole bytes: 256 entries of 15 bits take 256
    // * 2 = 512 bytes.
    const std::size_t mapBytes = byte(1) == 1 ? LittleEndian(bytes, 5) * ((byte(7) + 7u) / 8) : 0;

    Header header;
    header.isGrey = kind == Grey || kind == GreyRuns;
    // This comparison is enough because only kinds 2, 3, 10 and 11 get this far.
    header.hasRuns = kind >= TrueColourRuns;
    const unsigned bits = byte(16);
    const bool fits = header.isGrey ? bits == 8 || bits == 16 : bits == 15 || bits == 16 || bits == 24 || bits == 32;
    if (!fits)
        throw ImageError(fmt::format("not a TGA image that the game reads: {} bits a pixel", bits));
    // Rounding up lets 15 bits take two bytes, just as 16 do.
    header.bytesPerPixel = static_cast<int>((bits + 7) / 8);
    header.isRightToLeft = (byte(17) & 0x10) != 0;
    header.isTopFirst = (byte(17) & 0x20) != 0;
    header.pixelsStart = HeaderBytes + byte(0) + mapBytes;
    header.size = ImageReaders::CheckSize(LittleEndian(bytes, 12), LittleEndian(bytes, 14));

    // Each run covers at most 128 pixels, and takes a byte and a pixel at the least.
    const std::uint64_t pixels = std::uint64_t(header.size.x) * header.size.y;
    // For 300 pixels of three bytes, runs need at least 3 packets of 4 bytes, so 12 bytes, while
    // plain pixels need exactly 900.
    const std::uint64_t least = header.hasRuns ? (pixels + LongestRun - 1) / LongestRun * (1 + header.bytesPerPixel)
                                               : pixels * header.bytesPerPixel;
    // The sizes are unsigned, so a start beyond the end must be caught before subtracting, or the
    // difference would wrap to a huge count.
    const std::uint64_t held = bytes.size() > header.pixelsStart ? bytes.size() - header.pixelsStart : 0;
    ImageReaders::CheckHeld(held, least, header.size);
    return header;
}

Color32 Rgba(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
{
    Color32 pixel;
    pixel.r = r;
    pixel.g = g;
    pixel.b = b;
    pixel.a = a;
    return pixel;
}

// Reads bytesPerPixel bytes, which the caller must have. Colours are stored blue first, hence the
// reversed indices.
Color32 PixelAt(const Header& header, const unsigned char* bytes)
{
    switch (header.bytesPerPixel) {
    case 1: return Rgba(bytes[0], bytes[0], bytes[0], 255);
    case 2: {
        if (header.isGrey)
            return Rgba(bytes[0], bytes[0], bytes[0], bytes[1]);
        // Five bits a channel, red highest; the top bit is seldom written as alpha, so it is not read as such.
        const unsigned value = bytes[0] | bytes[1] << 8;
        // The mask drops the channels above the wanted one. Scaling by 255 / 31 takes 31 to
        // exactly 255, and 16 to 131.
        const auto widen = [](unsigned five) { return static_cast<std::uint8_t>((five & 31) * 255 / 31); };
        return Rgba(widen(value >> 10), widen(value >> 5), widen(value), 255);
    }
    case 3: return Rgba(bytes[2], bytes[1], bytes[0], 255);
    default: return Rgba(bytes[2], bytes[1], bytes[0], bytes[3]);
    }
}

} // namespace

// Packets are not walked here, so a run-length file that can be measured may still fail to decode.
Vec2Int ImageReaders::MeasureTga(std::string_view bytes)
{
    return ReadHeader(bytes).size;
}

Image ImageReaders::DecodeTga(std::string_view bytes)
{
    const Header header = ReadHeader(bytes);
    const int width = header.size.x;
    const int height = header.size.y;
    Image image(width, height);
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t end = bytes.size();
    const std::size_t step = header.bytesPerPixel;

    // Pixels come in the file's order, which is rows from the bottom unless the header says otherwise.
    const std::int64_t count = std::int64_t{width} * height;
    std::int64_t done = 0;
    // The place comes from the count alone, so a run may cross the end of a row. In a 4 by 3 image
    // stored bottom first, left to right, the pixel with done at 5 is in row 1, column 1, and
    // lands at y = 3 - 1 - 1 = 1. It must not be called once done has reached count.
    const auto put = [&](Color32 pixel) {
        const int row = static_cast<int>(done / width);
        const int column = static_cast<int>(done % width);
        const int y = header.isTopFirst ? row : height - 1 - row;
        const int x = header.isRightToLeft ? width - 1 - column : column;
        image.Pixels()[static_cast<std::size_t>(y) * width + x] = pixel;
        ++done;
    };
    const auto cutShort = [] { return ImageError("the file is cut short: its pixels run past its end"); };

    std::size_t at = header.pixelsStart;
    if (!header.hasRuns) {
        // There is no check against the end in this loop: it relies on ReadHeader having given
        // CheckHeld the exact number of bytes that plain pixels take.
        for (std::int64_t i = 0; i < count; ++i, at += step)
            put(PixelAt(header, data + at));
        return image;
    }
    while (done < count) {
        if (at >= end)
            throw cutShort();
        const unsigned packet = data[at++];
        // The low seven bits hold the length less one, and the top bit marks a repeat. So 0x83 is
        // one stored pixel used four times, and 0x03 is four stored pixels.
        const int length = static_cast<int>(packet & 0x7f) + 1;
        const bool isRepeated = (packet & 0x80) != 0;
        const std::size_t needs = isRepeated ? step : step * length;
        // Here at is no greater than end, so the subtraction cannot wrap.
        if (end - at < needs)
            throw cutShort();
        // Checked before the first pixel of the packet is put, since put does not check its place.
        if (count - done < length)
            throw ImageError("the image is damaged: a run goes past its last pixel");
        for (int i = 0; i < length; ++i)
            put(PixelAt(header, data + at + (isRepeated ? 0 : i * step)));
        at += needs;
    }
    return image;
}

// Images as other programs write them, and as no program should: each is read as the format that it is named for, to
// the pixels that it holds, or refused with a reason before anything is allocated for it.

#include "BuildInfo.h"
#include "Engine/Core/System/Files.h"
#include "Engine/Graphics/Images/Image.h"
#include "support/Test.h"

#include <array>
#include <cstring>

namespace {

// Reads from the source tree, so the result does not depend on the folder in which the tests are
// run.
std::string Fixture(std::string_view name)
{
    return Files::Read(std::filesystem::path(BuildInfo::SourceFolder) / "tests/content" / name);
}

// PNG and zlib put the highest byte first: 16385, which is 0x4001, becomes 00 00 40 01.
std::string BigEndian(std::uint32_t value)
{
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

// The CRC-32 that PNG uses, worked out bit by bit with the reflected polynomial. The register
// starts as all ones and is inverted at the end.
std::uint32_t Crc(std::string_view bytes)
{
    std::uint32_t crc = 0xffffffff;
    for (const char byte : bytes) {
        // Without the cast, a byte above 0x7f would be negative where char is signed, and its sign
        // bits would spoil the upper part of the register.
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? 0xedb88320 ^ (crc >> 1) : crc >> 1;
    }
    return ~crc;
}

std::string Chunk(std::string_view type, std::string_view data)
{
    // The checksum covers the type and the data, but the length counts the data alone. A chunk is
    // therefore 12 bytes longer than its data, and an IEND is exactly 12, which the tests of
    // damaged files rely on.
    const std::string body = std::string(type) + std::string(data);
    return BigEndian(static_cast<std::uint32_t>(data.size())) + body + BigEndian(Crc(body));
}

/// A zlib stream of stored blocks, which needs no compressor.
std::string Stored(std::string_view raw)
{
    std::string stream = "\x78\x01";
    // The two sums of Adler-32. The first starts at 1, so an empty stream has the checksum 1 and
    // not 0.
    std::uint32_t a = 1, b = 0;
    for (const char byte : raw) {
        a = (a + static_cast<unsigned char>(byte)) % 65521;
        b = (b + a) % 65521;
    }
    // A stored block holds at most 65535 bytes, because its length has 16 bits. The test for zero
    // lets empty input through once: it too needs a block, marked as the last, or the stream would
    // have no end.
    for (std::size_t at = 0; at < raw.size() || at == 0; at += 65535) {
        const std::size_t length = std::min<std::size_t>(raw.size() - at, 65535);
        const bool isLast = at + length >= raw.size();
        // The lowest bit marks the last block and the two above it are zero for a stored one. The
        // data starts at the next whole byte, so the header takes this byte for itself.
        stream += static_cast<char>(isLast);
        // The length is followed by its complement, each with the low byte first, unlike the
        // checksum at the end. A length of 18 is written 12 00 ed ff.
        for (const std::uint16_t half : {static_cast<std::uint16_t>(length), static_cast<std::uint16_t>(~length)})
            stream += {static_cast<char>(half & 0xff), static_cast<char>(half >> 8)};
        stream += raw.substr(at, length);
    }
    return stream + BigEndian(b << 16 | a);
}

/// A PNG of samples given as a function of place and channel, packed at the bit depth, in rows or in the seven passes
/// of interlacing.
struct Png {
    // One of PNG's own numbers: 0 is grey, 2 is colour, 3 is a palette, 4 is grey with alpha and 6
    // is colour with alpha.
    int colourType = 0;
    int depth = 8;
    bool interlaced = false;
    std::string extra; // chunks between IHDR and IDAT
    int width = 5;
    int height = 5;

    // Looked up by colour type. PNG has no types 1 and 5, so their entries are 0, and a type above
    // 6 would read past the array.
    int Channels() const { return std::array{1, 0, 3, 1, 2, 0, 4}[colourType]; }

    // The encoder and the expected pixels both call this, so they agree on the content without
    // storing it. At 8 bits, x = 1, y = 1 and channel 0 give 10.
    static unsigned Sample(int x, int y, int channel, int depth)
    {
        const unsigned most = (1u << std::min(depth, 8)) - 1;
        const unsigned value = (x * 7 + y * 3 + channel * 5) % (most + 1);
        // Multiplying by 257 repeats the byte in both halves, so 10 becomes 0x0a0a and the high
        // byte alone gives the 8-bit value back.
        return depth == 16 ? value * 257 : value;
    }

    // Packs one row, or the part of it that an interlacing pass holds: every step-th pixel from
    // first on. Samples fill each byte from its high end.
    std::string Row(int y, int first, int step) const
    {
        // Each row starts with the number of its filter, and 0 means that the bytes are stored as
        // they are.
        std::string row(1, '\0');
        unsigned bits = 0, count = 0;
        for (int x = first; x < width; x += step) {
            for (int c = 0; c < Channels(); ++c) {
                // The palette has at most four entries, so an index is kept to two bits even where
                // the depth would allow more.
                const unsigned sample = Sample(x, y, c, colourType == 3 ? std::min(depth, 2) : depth);
                // Bits that were already written stay in the upper part of the number. They do no
                // harm, since the conversion to char keeps only the eight that are wanted.
                bits = bits << depth | sample;
                // A 16-bit sample goes round twice, high byte first, while a 1-bit sample usually
                // adds no byte yet.
                for (count += depth; count >= 8; count -= 8)
                    row += static_cast<char>(bits >> (count - 8));
            }
        }
        // The last byte is filled up with zeros at its low end. Eleven 1-bit samples leave three
        // over, which are shifted up by five.
        if (count)
            row += static_cast<char>(bits << (8 - count));
        return row;
    }

    std::string Bytes() const
    {
        std::string raw;
        if (!interlaced) {
            for (int y = 0; y < height; ++y)
                raw += Row(y, 0, 1);
        } else {
            // For each pass the first column, the first row, and the steps across and down.
            // Together the passes visit each pixel once.
            const int passes[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                      {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
            for (const auto& [x0, y0, dx, dy] : passes) {
                // A pass without columns has no rows at all. Without this check its rows would
                // still add their filter bytes, and the data after them would be read out of
                // place. A pass without rows needs no check, as its loop does not run.
                if (x0 >= width)
                    continue;
                for (int y = y0; y < height; y += dy)
                    raw += Row(y, x0, dx);
            }
        }
        // The 13 bytes of the header: both sizes, the depth, the colour type, two zeros for the
        // only compression and filter methods, and the interlacing.
        const std::string header =
            BigEndian(width) + BigEndian(height) +
            std::string{static_cast<char>(depth), static_cast<char>(colourType), 0, 0, static_cast<char>(interlaced)};
        // The extra chunks go before IDAT because a palette and its transparency have to be known
        // before the pixels are read.
        return "\x89PNG\r\n\x1a\n" + Chunk("IHDR", header) + extra + Chunk("IDAT", Stored(raw)) + Chunk("IEND", "");
    }
};

/// The palette of the cases: four entries, each channel from its index, the second half transparent.
const std::string Palette = Chunk("PLTE", std::string("\x00\x10\x20\x40\x50\x60\x80\x90\xa0\xc0\xd0\xe0", 12));
/// A palette may hold no more entries than its depth can name.
const std::string TwoColours = Chunk("PLTE", Palette.substr(8, 6));
// The length is given because the text holds a zero byte, at which a plain literal would end.
// Entries 0 and 1 are opaque, 2 has an alpha of 64 and 3 is clear.
const std::string PaletteAlpha = Chunk("tRNS", std::string("\xff\xff\x40\x00", 4));

Color32 Rgba(unsigned r, unsigned g, unsigned b, unsigned a)
{
    Color32 pixel;
    pixel.r = static_cast<std::uint8_t>(r);
    pixel.g = static_cast<std::uint8_t>(g);
    pixel.b = static_cast<std::uint8_t>(b);
    pixel.a = static_cast<std::uint8_t>(a);
    return pixel;
}

/// What the case's pixel is, worked out from its samples and the format's rules.
Color32 Expected(const Png& png, int x, int y)
{
    const int depth = png.depth;
    // Brings a sample to eight bits. From 16 the high byte is taken, and smaller depths are
    // stretched so that their highest value becomes 255: at two bits, 2 gives 2 * 255 / 3 = 170.
    const auto eight = [&](int channel) {
        const unsigned sample = Png::Sample(x, y, channel, depth);
        return depth == 16 ? sample >> 8 : sample * 255 / ((1u << depth) - 1);
    };
    switch (png.colourType) {
    case 0: return Rgba(eight(0), eight(0), eight(0), 255);
    case 2: return Rgba(eight(0), eight(1), eight(2), 255);
    case 3: {
        // The depth is limited just as in Png::Row, or the index would differ from the one that
        // was written.
        const unsigned index = Png::Sample(x, y, 0, std::min(depth, 2));
        // The first eight bytes of the chunk are its length and type, and each entry after them
        // takes three.
        const auto* entry = reinterpret_cast<const unsigned char*>(Palette.data() + 8 + index * 3);
        // Without a tRNS chunk the whole palette is opaque.
        const unsigned alpha = png.extra.find("tRNS") != std::string::npos ? std::array{255, 255, 64, 0}[index] : 255;
        return Rgba(entry[0], entry[1], entry[2], alpha);
    }
    case 4: return Rgba(eight(0), eight(0), eight(0), eight(1));
    default: return Rgba(eight(0), eight(1), eight(2), eight(3));
    }
}

// Writes the 18-byte header, with sizes low byte first, and then the pixels as given. Kind 2 is
// plain colour, 3 is grey and 10 is colour in runs. In the descriptor the low four bits count the
// bits of alpha, and 0x20 says that the rows start at the top. What is left at zero means no name
// and no colour map.
std::string Tga(int kind, int width, int height, int bits, std::string_view pixels, int descriptor = 8)
{
    std::string header(18, '\0');
    header[2] = static_cast<char>(kind);
    header[12] = static_cast<char>(width & 0xff);
    header[13] = static_cast<char>(width >> 8);
    header[14] = static_cast<char>(height & 0xff);
    header[15] = static_cast<char>(height >> 8);
    header[16] = static_cast<char>(bits);
    header[17] = static_cast<char>(descriptor);
    return header + std::string(pixels);
}

} // namespace

TEST(ImageFile, APngOfEveryColourTypeDepthAndInterlaceGivesTheSamplesThatItHolds)
{
    // A tRNS chunk for grey or colour names one sample value of two bytes per channel, whatever
    // the depth. The lengths are given because of the zero bytes.
    const std::string grey = Chunk("tRNS", std::string("\x00\x03", 2));
    const std::string rgb = Chunk("tRNS", std::string("\x00\x03\x00\x00\x00\x04", 6));
    struct Case {
        int colourType, depth;
        bool interlaced = false;
        std::string extra;
    };
    for (const auto& [colourType, depth, interlaced, extra] : {Case{0, 1},
                                                               {0, 2},
                                                               {0, 4},
                                                               {0, 8},
                                                               {0, 16},
                                                               {0, 1, true},
                                                               {0, 16, true},
                                                               {4, 8},
                                                               {4, 16},
                                                               {4, 8, true},
                                                               {2, 8},
                                                               {2, 16},
                                                               {2, 8, true},
                                                               {6, 8},
                                                               {6, 16},
                                                               {6, 16, true},
                                                               {3, 1, false, TwoColours},
                                                               {3, 2, false, Palette},
                                                               {3, 4, false, Palette},
                                                               {3, 8, false, Palette},
                                                               {3, 2, false, Palette + PaletteAlpha},
                                                               {3, 8, true, Palette + PaletteAlpha},
                                                               {3, 4, true, Palette}}) {
        // Neither 11 nor 9 is a multiple of eight, so rows at small depths end within a byte and
        // the interlacing passes are of uneven size.
        const Png png{colourType, depth, interlaced, extra, 11, 9};
        SCOPED_TRACE(fmt::format("colour type {}, {} bits{}{}", colourType, depth, interlaced ? ", interlaced" : "",
                                 extra.find("tRNS") != std::string::npos ? ", with tRNS" : ""));
        Image image;
        // A failed assertion stops the test here, before an empty image is indexed below.
        ASSERT_NO_THROW(image = Image::Decode(png.Bytes(), ImageFormat::Png));
        ASSERT_EQ(image.Size(), Vec2Int(png.width, png.height));
        // A PNG's rows run from the top and an Image's from the bottom, so row y is found at
        // height - 1 - y.
        for (int y = 0; y < png.height; ++y) {
            for (int x = 0; x < png.width; ++x)
                ASSERT_EQ(image.Pixels()[(png.height - 1 - y) * png.width + x], Expected(png, x, y)) << x << ", " << y;
        }
    }

    // A grey or colour sample that tRNS names is clear, and others are opaque.
    for (const auto& [colourType, transparency] : {std::pair{0, grey}, {2, rgb}}) {
        const Png png{colourType, 8, false, transparency, 11, 9};
        const Image image = Image::Decode(png.Bytes(), ImageFormat::Png);
        for (int y = 0; y < png.height; ++y) {
            for (int x = 0; x < png.width; ++x) {
                // In the grey image the sample is 3 at x = 0, y = 1, since 0 * 7 + 1 * 3 is 3, and
                // nowhere else within 11 by 9.
                const bool isClear = colourType == 0 ? Png::Sample(x, y, 0, 8) == 3
                                                     : Png::Sample(x, y, 0, 8) == 3 && Png::Sample(x, y, 1, 8) == 0 &&
                                                           Png::Sample(x, y, 2, 8) == 4;
                ASSERT_EQ(image.Pixels()[(png.height - 1 - y) * png.width + x].a, isClear ? 0 : 255) << x << ", " << y;
            }
        }
    }
}

TEST(ImageFile, AJpegBaselineOrProgressiveGivesItsPicture)
{
    for (const char* name : {"Images/Baseline.jpg", "Images/Progressive.jpg"}) {
        SCOPED_TRACE(name);
        const Image image = Image::Decode(Fixture(name), ImageFormat::Jpg);
        ASSERT_EQ(image.Size(), Vec2Int(16, 16));
        // The picture is a ramp: red grows by 16 a column, green by 16 a row, and blue stays at
        // 128. The corners and a point inside would show a flip, a swap of channels or a shifted
        // block.
        for (const auto& [x, y] : {std::pair{0, 0}, {15, 0}, {7, 9}, {15, 15}}) {
            const Color expected{x * 16 / 255.0f, y * 16 / 255.0f, 128 / 255.0f};
            // JPEG loses some detail, so each channel may be off by 0.03, which is between 7 and 8
            // steps of 255. The row is counted from the bottom.
            EXPECT_THAT(image.Pixel(x, 15 - y), IsNear(expected, 0.03f)) << x << ", " << y;
        }
    }
    const Image grey = Image::Decode(Fixture("Images/Scans64.jpg"), ImageFormat::Jpg);
    EXPECT_EQ(grey.Size(), Vec2Int(8, 8));
    // The single grey channel is copied to red, green and blue, and the alpha is full.
    EXPECT_EQ(grey.Pixels()[0], Rgba(128, 128, 128, 255));
    // Four inks at a mid level, each darkened by the black.
    const Image inks = Image::Decode(Fixture("Images/Inks.jpg"), ImageFormat::Jpg);
    EXPECT_EQ(inks.Size(), Vec2Int(8, 8));
    // The last of the 64 pixels. An ink of 128 darkened by a black of 128 is 128 * 128 / 255,
    // which is 64.
    EXPECT_EQ(inks.Pixels()[63], Rgba(64, 64, 64, 255));
}

TEST(ImageFile, ATgaPlainOrInRunsFromEitherCornerGivesItsPixels)
{
    // Four pixels of blue, green and red, with no zero byte in them, so the literal is taken
    // whole. The first is therefore red 3, green 2, blue 1.
    const std::string bgr = "\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c";
    const Color32 first = Rgba(3, 2, 1, 255);
    const Color32 last = Rgba(12, 11, 10, 255);
    struct Case {
        std::string bytes;
        Color32 topLeft, bottomRight;
    };
    // A run starts with a byte whose high bit says that one pixel is repeated, and whose other
    // bits are the count less one. So 0x83 is one pixel four times, 0x00 is a single pixel as it
    // stands, and 0x82 is one pixel three times. Without 0x20 the first two pixels of the data are
    // the bottom row, which puts the third at the top left and the second at the bottom right.
    for (const auto& [bytes, topLeft, bottomRight] : {
             // Rows from the bottom, as most files have them.
             Case{Tga(2, 2, 2, 24, bgr), Rgba(9, 8, 7, 255), Rgba(6, 5, 4, 255)},
             Case{Tga(2, 2, 2, 24, bgr, 0x20), first, last},
             Case{Tga(10, 2, 2, 24, "\x83" + bgr.substr(0, 3), 0x20), first, first},
             Case{Tga(10, 2, 2, 32, std::string("\x00\x01\x02\x03\x40\x82\x09\x08\x07\x06", 10), 0x28),
                  Rgba(3, 2, 1, 0x40), Rgba(7, 8, 9, 6)},
             Case{Tga(3, 2, 1, 8, "\x10\x20", 0x20), Rgba(16, 16, 16, 255), Rgba(32, 32, 32, 255)},
         }) {
        const Image image = Image::Decode(bytes, ImageFormat::Tga);
        // Pixels start at the bottom left, so the top row begins at (height - 1) * width, and the
        // bottom right is the end of the first row.
        EXPECT_EQ(image.Pixels()[(image.Height() - 1) * image.Width()], topLeft);
        EXPECT_EQ(image.Pixels()[image.Width() - 1], bottomRight);
    }
}

TEST(ImageFile, OneThatLiesIsNotWhatItsNameSaysOrIsTooLargeIsRefusedWithWhy)
{
    // Takes its data as finished chunks, so that a case can leave IDAT out, damage it or cut it
    // short while the header and the end stay valid.
    const auto png = [](int width, int height, std::string data, char colourType = 6) {
        const std::string header = BigEndian(width) + BigEndian(height) + std::string{8, colourType, 0, 0, 0};
        return "\x89PNG\r\n\x1a\n" + Chunk("IHDR", header) + data + Chunk("IEND", "");
    };
    const std::string row = '\0' + std::string(8, '\x7f'); // no filter, and two pixels
    const std::string sound = png(2, 2, Chunk("IDAT", Stored(row + row)));
    // The sound image has to decode first. Otherwise the cases made from it could be refused for a
    // fault of the base and not for the change.
    ASSERT_EQ(Image::Decode(sound, ImageFormat::Png).Size(), Vec2Int(2, 2));
    const std::string jpeg = Fixture("Images/Baseline.jpg");
    const std::string exr = Image(2, 2).Encode(ImageFormat::Exr);
    std::string wideExr = exr;
    // The header is patched in place. The window runs from 0 to max.x inclusive, and the bytes 00
    // 40 00 00 are 16384 with the low byte first, so the width becomes 16385, one more than is
    // taken.
    const std::size_t window = wideExr.find("dataWindow");
    // Its name, its type and its length come before the four corners, and max.x is the third.
    wideExr.replace(window + std::strlen("dataWindow") + 1 + std::strlen("box2i") + 1 + 4 + 8, 4, "\x00\x40\x00\x00",
                    4);
    std::string badCrc = sound;
    // The IEND chunk is the last 12 bytes, which puts the byte before it at size - 13.
    badCrc[badCrc.size() - 13] ^= 1; // the last byte of the IDAT's checksum
    // The reason is only a part of the message, enough to tell which check refused the file.
    struct Case {
        const char* what;
        std::string bytes;
        ImageFormat format;
        const char* reason;
    };
    // The cuts follow from the layout: 12 bytes off the sound PNG remove IEND, and 16 also remove
    // the checksum of IDAT, which then runs past the end. "\0" arrives as an empty text, so its
    // stream is 2 bytes of header, 5 of block and 4 of checksum, the 11 in the message. Offset 12
    // is the type of the first chunk, after the signature and a length. In the TGA runs, 0x8f
    // promises 16 pixels but gives two bytes of colour, and 0x82 promises three pixels to an image
    // of two.
    for (const auto& [what, bytes, format, reason] : {
             Case{"a TGA under a PNG's name", Tga(2, 16384, 16384, 32, std::string(8, '\xff')), ImageFormat::Png,
                  "not a PNG image"},
             {"a JPEG under a PNG's name", jpeg, ImageFormat::Png, "not a PNG image"},
             {"a PNG under a JPEG's name", sound, ImageFormat::Jpg, "not a JPEG image"},
             {"a PNG wider than the game takes", png(16385, 1, Chunk("IDAT", Stored(std::string(16386, '\0')))),
              ImageFormat::Png, "the image is 16385 by 1 pixels, and the game takes none larger than 16384 a side"},
             {"a PNG of 96 bytes that claims 16384 by 16384", Fixture("Damaged/Claims16384.png"), ImageFormat::Png,
              "the image is 16384 by 16384 pixels"},
             {"a PNG that claims more pixels than its data can hold", png(4096, 4096, Chunk("IDAT", Stored("\0"))),
              ImageFormat::Png, "cut short: it holds 11 bytes of pixels, and an image of 4096 by 4096 needs at least"},
             {"a PNG with no image data", png(2, 2, ""), ImageFormat::Png, "no image data (IDAT)"},
             {"a PNG with no end", sound.substr(0, sound.size() - 12), ImageFormat::Png, "ends before its IEND"},
             {"a PNG whose chunk runs past its end", sound.substr(0, sound.size() - 16), ImageFormat::Png,
              "its chunk IDAT runs past its end"},
             {"a PNG that does not start with its header", png(2, 2, Chunk("IDAT", "")).replace(12, 4, "IHDX"),
              ImageFormat::Png, "it does not start with its IHDR"},
             {"a PNG whose checksum fails", badCrc, ImageFormat::Png, "the image is damaged"},
             {"a PNG whose data is cut short", png(2, 2, Chunk("IDAT", Stored(row + row).substr(0, 9))),
              ImageFormat::Png, "the image is damaged"},
             {"a PNG of colour type 5", png(2, 2, Chunk("IDAT", Stored(row + row)), 5), ImageFormat::Png,
              "the image is damaged"},
             {"a JPEG of 9 bytes", std::string("\xff\xd8\xff\xc4\x00\x14\x00\x01\x00", 9), ImageFormat::Jpg,
              "the image is damaged"},
             {"a JPEG cut short", jpeg.substr(0, jpeg.size() / 2), ImageFormat::Jpg, "the image is damaged"},
             {"a JPEG of more scans than any writer makes", Fixture("Damaged/Scans127.jpg"), ImageFormat::Jpg,
              "it has more than 100 scans"},
             {"a TGA that claims 16384 by 16384", Tga(2, 16384, 16384, 32, std::string(8, '\xff')), ImageFormat::Tga,
              "the image is 16384 by 16384 pixels"},
             {"a TGA whose pixels are not in the file", Tga(2, 4096, 4096, 32, std::string(8, '\xff')),
              ImageFormat::Tga, "cut short: it holds 8 bytes of pixels"},
             {"a TGA whose runs are not in the file", Tga(10, 4096, 4096, 32, std::string(8, '\xff')), ImageFormat::Tga,
              "cut short: it holds 8 bytes of pixels"},
             {"a TGA whose runs stop short", Tga(10, 4, 4, 24, std::string("\x8f\x01\x02", 3)), ImageFormat::Tga,
              "cut short"},
             {"a TGA whose run goes past its last pixel", Tga(10, 2, 1, 24, std::string("\x82\x01\x02\x03", 4)),
              ImageFormat::Tga, "a run goes past its last pixel"},
             {"a TGA of a colour map", Tga(1, 2, 2, 8, "abcd"), ImageFormat::Tga, "its kind is 1"},
             {"a TGA of 12 bits a pixel", Tga(2, 2, 2, 12, "abcdef"), ImageFormat::Tga, "12 bits a pixel"},
             {"an EXR under a TGA's name", exr, ImageFormat::Tga, "not a TGA image"},
             {"an EXR wider than the game takes", wideExr, ImageFormat::Exr,
              "the image is too large: Invalid width (16385)"},
             {"an EXR cut short", exr.substr(0, exr.size() - 10), ImageFormat::Exr, "the image is damaged"},
             // Found by the fuzzer: told to pass the channel "`" over, the library read where it should not before
             // it came to the chunk that is not there.
             {"an EXR of a channel of another name", Fixture("Damaged/OtherChannel.exr"), ImageFormat::Exr,
              "Corrupt chunk offset table: scanline 2"},
         }) {
        SCOPED_TRACE(what);
        // Only an ImageError counts as a refusal. A different exception is not caught here and
        // fails the test, and so does an image that decodes after all.
        try {
            Image::Decode(bytes, format);
            ADD_FAILURE() << "it was decoded";
        } catch (const ImageError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(reason));
        }
    }
}

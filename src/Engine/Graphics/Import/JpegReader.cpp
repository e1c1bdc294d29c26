#include "Engine/Graphics/Import/ImageReaders.h"

#include <fmt/core.h>

#include <csetjmp>
#include <cstdio>

// The library's header needs the standard C definitions before it.
#include <jpeglib.h>

namespace {

constexpr std::string_view Signature = "\xff\xd8\xff";
/// A progressive image has a scan for each band of detail: cameras and tools write about ten, and the library's own
/// writer no more than this. Each scan costs a pass over the whole image, so a file of thousands of tiny ones would
/// take minutes for a few kilobytes.
constexpr int MostScans = 100;
/// What the library may allocate for one image: a progressive one of the largest size holds its coefficients whole.
constexpr long MostMemory = 512L << 20;

/// The library's way out of an error is a jump, since it cannot go on; everything that it allocated is let go of by
/// `jpeg_destroy_decompress`, and none of our objects with destructors lies between the jump and its landing.
struct Reader {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    std::jmp_buf failed{};
    char reason[JMSG_LENGTH_MAX] = {};
};

Reader& ReaderOf(j_common_ptr info)
{
    return *static_cast<Reader*>(info->client_data);
}

[[noreturn]] void Fail(j_common_ptr info)
{
    Reader& reader = ReaderOf(info);
    (*info->err->format_message)(info, reader.reason);
    std::longjmp(reader.failed, 1);
}

/// The library goes on past data that it finds corrupt, and fills the rest of the image with grey; a file from a
/// stranger that is damaged is refused instead. Notes of trace level are not warnings.
void Warn(j_common_ptr info, int level)
{
    if (level < 0)
        Fail(info);
}

void Progress(j_common_ptr info)
{
    Reader& reader = ReaderOf(info);
    if (reader.info.input_scan_number > MostScans) {
        std::snprintf(reader.reason, sizeof reader.reason, "it has more than %d scans", MostScans);
        std::longjmp(reader.failed, 1);
    }
}

void Start(Reader& reader, std::string_view bytes)
{
    reader.info.err = jpeg_std_error(&reader.errors);
    reader.errors.error_exit = &Fail;
    reader.errors.emit_message = &Warn;
    reader.info.client_data = &reader;
    jpeg_create_decompress(&reader.info);
    reader.info.mem->max_memory_to_use = MostMemory;
    reader.progress.progress_monitor = &Progress;
    reader.info.progress = &reader.progress;
    jpeg_mem_src(&reader.info, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&reader.info, TRUE);
}

/// An ink, inverted, under black: their product over 255, rounded.
std::uint8_t Darkened(unsigned ink, unsigned black)
{
    const unsigned product = ink * black + 128;
    return static_cast<std::uint8_t>((product + (product >> 8)) >> 8);
}

/// Reads the header, and then the pixels into `image` once it has the size that the header gives. Returns the
/// library's reason when it fails.
std::optional<std::string> Read(std::string_view bytes, Image* image, Vec2Int& size)
{
    Reader reader;
    if (setjmp(reader.failed)) {
        jpeg_destroy_decompress(&reader.info);
        return std::string(reader.reason);
    }
    Start(reader, bytes);
    size = {static_cast<int>(reader.info.image_width), static_cast<int>(reader.info.image_height)};
    if (!image || image->Size() != size) {
        jpeg_destroy_decompress(&reader.info);
        return std::nullopt;
    }

    // Print tools write the four inks, which the library gives as they are, four bytes a pixel as RGBA takes.
    const bool isInks = reader.info.jpeg_color_space == JCS_CMYK || reader.info.jpeg_color_space == JCS_YCCK;
    reader.info.out_color_space = isInks ? JCS_CMYK : JCS_EXT_RGBA;
    jpeg_start_decompress(&reader.info);
    auto* pixels = reinterpret_cast<JSAMPLE*>(image->Pixels().data());
    const std::size_t stride = std::size_t{4} * size.x;
    while (reader.info.output_scanline < reader.info.output_height) {
        JSAMPROW row = pixels + reader.info.output_scanline * stride;
        jpeg_read_scanlines(&reader.info, &row, 1);
    }
    jpeg_finish_decompress(&reader.info);
    jpeg_destroy_decompress(&reader.info);
    if (isInks) {
        // Written inverted, as they all are: 255 is no ink, and black darkens each of the others.
        for (Color32& pixel : image->Pixels()) {
            pixel.r = Darkened(pixel.r, pixel.a);
            pixel.g = Darkened(pixel.g, pixel.a);
            pixel.b = Darkened(pixel.b, pixel.a);
            pixel.a = 255;
        }
    }
    return std::nullopt;
}

void Check(const std::optional<std::string>& reason)
{
    if (reason)
        throw ImageError(fmt::format("the image is damaged: {}", *reason));
}

} // namespace

Vec2Int ImageReaders::MeasureJpeg(std::string_view bytes)
{
    if (!bytes.starts_with(Signature))
        throw ImageError("not a JPEG image");
    Vec2Int size;
    Check(Read(bytes, nullptr, size));
    return CheckSize(size.x, size.y);
}

Image ImageReaders::DecodeJpeg(std::string_view bytes)
{
    const Vec2Int size = MeasureJpeg(bytes);
    Image image(size.x, size.y);
    Vec2Int read;
    Check(Read(bytes, &image, read));
    return image;
}

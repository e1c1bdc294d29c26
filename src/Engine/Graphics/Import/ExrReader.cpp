#include "Engine/Graphics/Import/ImageReaders.h"

#include <fmt/core.h>
#include <openexr.h>

#include <cmath>
#include <cstring>

namespace {

constexpr std::string_view Signature = "\x76\x2f\x31\x01";
constexpr int Channels = 4;

/// The file, and the library's last complaint about it.
struct Stream {
    std::string_view bytes;
    std::string complaint;
};

std::int64_t ReadAt(exr_const_context_t, void* user, void* buffer, std::uint64_t count, std::uint64_t offset,
                    exr_stream_error_func_ptr_t)
{
    const std::string_view bytes = static_cast<Stream*>(user)->bytes;
    if (offset >= bytes.size())
        return 0;
    const std::size_t length = std::min<std::uint64_t>(count, bytes.size() - offset);
    std::memcpy(buffer, bytes.data() + offset, length);
    return static_cast<std::int64_t>(length);
}

std::int64_t SizeOf(exr_const_context_t, void* user)
{
    return static_cast<std::int64_t>(static_cast<Stream*>(user)->bytes.size());
}

void Complain(exr_const_context_t context, exr_result_t, const char* message)
{
    void* user = nullptr;
    if (exr_get_user_data(context, &user) == EXR_ERR_SUCCESS && user && message)
        static_cast<Stream*>(user)->complaint = message;
}

/// What the library holds of a file while it is open.
struct Context {
    Context() = default;
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    ~Context() { exr_finish(&value); }

    exr_context_t value = nullptr;
};

/// An open file, whose header the library has read and checked, with what it said of the first part.
class File {
public:
    explicit File(std::string_view bytes) : _stream{bytes, {}}
    {
        if (!bytes.starts_with(Signature))
            throw ImageError("not an EXR image");
        exr_context_initializer_t init = EXR_DEFAULT_CONTEXT_INITIALIZER;
        init.user_data = &_stream;
        init.read_fn = &ReadAt;
        // Told the size, the library checks every offset in the header against it.
        init.size_fn = &SizeOf;
        init.error_handler_fn = &Complain;
        init.max_image_width = init.max_image_height = Image::MaxSide;
        init.max_tile_width = init.max_tile_height = Image::MaxSide;
        Check(exr_start_read(&_context.value, "image", &init));
        exr_storage_t storage{};
        Check(exr_get_storage(_context.value, 0, &storage));
        if (storage != EXR_STORAGE_SCANLINE)
            throw ImageError("the EXR image is tiled or deep, and only one of scanlines is read");
        exr_attr_box2i_t window{};
        Check(exr_get_data_window(_context.value, 0, &window));
        _top = window.min.y;
        _size = ImageReaders::CheckSize(std::int64_t{window.max.x} - window.min.x + 1,
                                        std::int64_t{window.max.y} - window.min.y + 1);
    }
    Vec2Int Size() const { return _size; }

    Image Read()
    {
        int linesPerChunk = 0;
        Check(exr_get_scanlines_per_chunk(_context.value, 0, &linesPerChunk));
        if (linesPerChunk < 1 || linesPerChunk > Image::MaxSide)
            throw ImageError("the image is damaged: its chunks hold no lines");
        // Channels that the file lacks are black, and opaque.
        const std::size_t chunkValues = std::size_t{Channels} * _size.x * linesPerChunk;
        std::vector<float> values(chunkValues);
        _unused.assign(chunkValues, 0);
        Image image(_size.x, _size.y);
        for (int line = 0; line < _size.y; line += linesPerChunk) {
            for (std::size_t i = 0; i < chunkValues; i += Channels)
                std::copy_n(std::array{0.0f, 0.0f, 0.0f, 1.0f}.begin(), Channels, values.begin() + i);
            const int lines = ReadChunk(_top + line, values);
            const auto into = image.Pixels().subspan(std::size_t(line) * _size.x);
            for (std::size_t i = 0; i < std::size_t(lines) * _size.x && i < into.size(); ++i) {
                const float* light = &values[i * Channels];
                into[i] = FromLinear({Usable(light[0]), Usable(light[1]), Usable(light[2]), Usable(light[3])});
            }
        }
        return image;
    }

private:
    void Check(exr_result_t result) const
    {
        if (result == EXR_ERR_SUCCESS)
            return;
        const std::string complaint =
            _stream.complaint.empty() ? exr_get_default_error_message(result) : _stream.complaint;
        // The library's limits are the game's, and its complaint names the size.
        const bool isTooLarge = complaint.find("too large") != std::string::npos;
        throw ImageError(fmt::format("the image is {}: {}", isTooLarge ? "too large" : "damaged", complaint));
    }

    /// Light that is no number, or less than none, is taken for none; more than a pixel shows is its brightest.
    static float Usable(float value) { return std::isnan(value) ? 0 : std::clamp(value, 0.0f, 1.0f); }

    /// The library trusts a chunk's sizes further than it should: the bytes that its lines take, unpacked, are the
    /// sum of its channels', and unpacked is what a chunk that is not compressed holds.
    static void CheckSizes(const exr_chunk_info_t& chunk, const exr_decode_pipeline_t& decoder)
    {
        std::uint64_t unpacked = 0;
        for (int i = 0; i < decoder.channel_count; ++i) {
            const exr_coding_channel_info_t& channel = decoder.channels[i];
            if (channel.x_samples != 1 || channel.y_samples != 1)
                throw ImageError("the EXR image has a channel that is sampled less than once a pixel");
            unpacked += std::uint64_t(channel.width) * channel.height * channel.bytes_per_element;
        }
        const bool isPlain = chunk.compression == EXR_COMPRESSION_NONE;
        if (decoder.channel_count < 1 || chunk.unpacked_size != unpacked || (isPlain && chunk.packed_size != unpacked))
            throw ImageError("the image is damaged: a chunk's size is not what its lines and channels take");
    }

    /// Reads the chunk that holds the line into rows of four values a pixel, a grey channel into red, green and
    /// blue. Returns how many lines it held.
    int ReadChunk(int line, std::vector<float>& values)
    {
        exr_chunk_info_t chunk{};
        Check(exr_read_scanline_chunk_info(_context.value, 0, line, &chunk));
        if (chunk.height < 1 || chunk.width != _size.x ||
            std::size_t(chunk.height) * chunk.width * Channels > values.size())
            throw ImageError("the image is damaged: a chunk's lines do not fit its window");

        exr_decode_pipeline_t decoder = EXR_DECODE_PIPELINE_INITIALIZER;
        const auto run = [&] {
            Check(exr_decoding_initialize(_context.value, 0, &chunk, &decoder));
            CheckSizes(chunk, decoder);
            bool isGrey = false;
            bool hasColour = false;
            for (int i = 0; i < decoder.channel_count; ++i) {
                exr_coding_channel_info_t& channel = decoder.channels[i];
                const std::string_view name = channel.channel_name ? channel.channel_name : "";
                const std::size_t slot = std::string_view("RGBAY").find(name.size() == 1 ? name[0] : '?');
                isGrey |= slot == 4;
                hasColour |= slot == 1 || slot == 2;
                // A channel of another name is read too, into a chunk of its own, since the library's way of
                // passing one over reads where it should not.
                float* const into = slot == std::string_view::npos ? &_unused[0] : &values[slot % Channels];
                channel.decode_to_ptr = reinterpret_cast<std::uint8_t*>(into);
                channel.user_pixel_stride = Channels * sizeof(float);
                channel.user_line_stride = static_cast<std::int32_t>(Channels * sizeof(float) * _size.x);
                channel.user_bytes_per_element = sizeof(float);
                channel.user_data_type = EXR_PIXEL_FLOAT;
            }
            Check(exr_decoding_choose_default_routines(_context.value, 0, &decoder));
            Check(exr_decoding_run(_context.value, 0, &decoder));
            if (isGrey && !hasColour) {
                for (std::size_t i = 0; i < values.size(); i += Channels)
                    values[i + 1] = values[i + 2] = values[i];
            }
        };
        try {
            run();
        } catch (...) {
            exr_decoding_destroy(_context.value, &decoder);
            throw;
        }
        exr_decoding_destroy(_context.value, &decoder);
        return chunk.height;
    }

    Stream _stream;
    Context _context;
    std::vector<float> _unused;
    Vec2Int _size;
    int _top = 0;
};

} // namespace

Vec2Int ImageReaders::MeasureExr(std::string_view bytes)
{
    return File(bytes).Size();
}

Image ImageReaders::DecodeExr(std::string_view bytes)
{
    return File(bytes).Read();
}

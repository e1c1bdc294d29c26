#include "Engine/Audio/Waveform.h"

#include "Engine/Core/Math/Math.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace {

constexpr std::size_t FileHeaderBytes = 12;
constexpr std::size_t ChunkHeaderBytes = 8;
constexpr std::uint32_t MaxSampleRate = 384'000;

enum class Encoding : std::uint32_t { Integer = 1, Float = 3, Extensible = 0xFFFE };

/// What a fmt chunk must hold: the encoding, channels, rate, bytes a second, bytes a frame and bits a sample; an
/// extensible one adds the size of its extension, the valid bits, the channels' places and the kind of its samples.
constexpr std::size_t PlainFormatBytes = 16;
constexpr std::size_t ExtensibleFormatBytes = 40;
/// An extensible format names its samples' kind by a GUID, whose first two bytes are the plain encoding and whose
/// other fourteen are the same for every kind that has a plain encoding.
constexpr std::string_view KindTail{"\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14};

struct Format {
    Encoding encoding;
    std::uint32_t channels;
    std::uint32_t sampleRate;
    std::uint32_t bitsPerSample;
};

/// The chunks that a sound is made of, as the file holds them.
struct Chunks {
    std::optional<std::string_view> format;
    std::optional<std::string_view> data;
    /// How many bytes the data chunk claims, when the sound that the file holds is not that.
    std::optional<std::uint32_t> claimedData;
};

[[noreturn]] void Fail(const std::string& problem)
{
    throw std::runtime_error(problem);
}

std::uint32_t ReadLittleEndian(std::string_view bytes, std::size_t offset, std::size_t size)
{
    if (offset + size > bytes.size())
        Fail("the file is cut short");
    std::uint32_t number = 0;
    for (std::size_t i = 0; i < size; ++i)
        number |= std::uint32_t{static_cast<std::uint8_t>(bytes[offset + i])} << (8 * i);
    return number;
}

bool IsPrintable(std::string_view name)
{
    return std::ranges::all_of(name, [](char c) { return c >= 0x20 && c <= 0x7E; });
}

/// Whether a chunk could start there: writers name chunks in letters, digits, spaces and underscores, and one fits in
/// the file.
bool CouldStartChunk(std::string_view file, std::size_t offset)
{
    if (offset + ChunkHeaderBytes > file.size())
        return false;
    const auto isNamed = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == ' ' || c == '_'; };
    return std::ranges::all_of(file.substr(offset, 4), isNamed) &&
           ReadLittleEndian(file, offset + 4, 4) <= file.size() - offset - ChunkHeaderBytes;
}

/// Whether a chunk of a name that writers of sound use starts there.
bool StartsKnownChunk(std::string_view file, std::size_t offset)
{
    constexpr std::string_view Known[] = {"fmt ", "data", "LIST", "fact", "cue ",
                                          "bext", "JUNK", "id3 ", "smpl", "inst"};
    return CouldStartChunk(file, offset) && std::ranges::count(Known, file.substr(offset, 4)) > 0;
}

/// Whether the odd-sized chunk that ends there lacks the byte of padding after it: the next chunk starts at once, and
/// a byte later none could, or none that writers use.
bool LacksPad(std::string_view file, std::size_t offset)
{
    if (!CouldStartChunk(file, offset))
        return false;
    return !CouldStartChunk(file, offset + 1) ||
           (StartsKnownChunk(file, offset) && !StartsKnownChunk(file, offset + 1));
}

/// "\"LIST\"", or the bytes in hexadecimal when they are not letters.
std::string NameOf(std::string_view name)
{
    if (IsPrintable(name))
        return fmt::format("\"{}\"", name);
    std::string hex = "0x";
    for (const char c : name)
        hex += fmt::format("{:02X}", static_cast<std::uint8_t>(c));
    return hex;
}

/// The sizes that a writer which streams leaves in the header, meaning to come back to them.
bool IsUnset(std::uint32_t size)
{
    return size == 0 || size == 0xFFFFFFFF;
}

/// Walks the chunks to the end of the file, rather than to where the RIFF header says that it ends, since a writer
/// that streams cannot know that when it starts. What lies past the RIFF's end and is no whole chunk is left alone.
Chunks FindChunks(std::string_view file)
{
    const std::uint32_t riffSize = ReadLittleEndian(file, 4, 4);
    const std::size_t riffEnd = std::size_t{riffSize} + ChunkHeaderBytes;
    Chunks chunks;
    for (std::size_t offset = FileHeaderBytes; offset < file.size();) {
        // A RIFF header that holds no chunk at all says nothing of where they end.
        const bool isPastRiff = riffEnd > FileHeaderBytes && offset >= riffEnd;
        if (file.size() - offset < ChunkHeaderBytes) {
            if (isPastRiff)
                break;
            Fail(fmt::format("the file is cut short: it ends {} bytes into the header of a chunk",
                             file.size() - offset));
        }
        const std::string_view name = file.substr(offset, 4);
        const std::uint32_t size = ReadLittleEndian(file, offset + 4, 4);
        const std::size_t start = offset + ChunkHeaderBytes;
        const std::size_t held = file.size() - start;
        if (size > held) {
            // A writer that streams leaves the size that it meant to come back to, or one of what it meant to write.
            if (name == "data" && !chunks.data) {
                chunks.data = file.substr(start);
                chunks.claimedData = size;
                break;
            }
            if (isPastRiff)
                break;
            Fail(fmt::format("the file is cut short: its {} chunk claims {} bytes, and {} follow its header",
                             NameOf(name), size, held));
        }
        // Some leave 0 for both, and the sound follows.
        if (name == "data" && !chunks.data && size == 0 && IsUnset(riffSize) && held > 0) {
            chunks.data = file.substr(start);
            chunks.claimedData = size;
            break;
        }
        if (name == "fmt " && !chunks.format)
            chunks.format = file.substr(start, size);
        else if (name == "data" && !chunks.data)
            chunks.data = file.substr(start, size);

        // Chunks start at even offsets, so one of an odd size is followed by a byte of padding. One that ends the file
        // may lack it, which misleads no one.
        offset = start + size;
        if (size % 2 == 1 && offset < file.size()) {
            if (!isPastRiff && LacksPad(file, offset)) {
                Fail(fmt::format("its {} chunk holds an odd {} bytes, and lacks the byte of padding that must follow "
                                 "it, so that the next chunk starts at an even offset",
                                 NameOf(name), size));
            }
            ++offset;
        }
    }
    return chunks;
}

Format ReadFormat(std::string_view chunk)
{
    if (chunk.size() < 2)
        Fail(fmt::format("its \"fmt \" chunk holds {} bytes, too few to say how its sound is stored", chunk.size()));
    const auto encoding = Encoding{ReadLittleEndian(chunk, 0, 2)};
    const bool isExtensible = encoding == Encoding::Extensible;
    if (const std::size_t needed = isExtensible ? ExtensibleFormatBytes : PlainFormatBytes; chunk.size() < needed) {
        Fail(fmt::format("its \"fmt \" chunk holds {} bytes, and one of {} needs {}", chunk.size(),
                         isExtensible ? "an extensible format" : "uncompressed samples", needed));
    }
    Format format{.encoding = encoding,
                  .channels = ReadLittleEndian(chunk, 2, 2),
                  .sampleRate = ReadLittleEndian(chunk, 4, 4),
                  .bitsPerSample = ReadLittleEndian(chunk, 14, 2)};
    if (isExtensible) {
        format.encoding = Encoding{ReadLittleEndian(chunk, 24, 2)};
        if (chunk.substr(26, KindTail.size()) != KindTail)
            Fail("compressed sound is not supported");
    }

    const std::uint32_t bits = format.bitsPerSample;
    if (format.encoding != Encoding::Integer && format.encoding != Encoding::Float)
        Fail("compressed sound is not supported");
    if (format.encoding == Encoding::Float ? bits != 32 && bits != 64 : bits == 0 || bits > 32 || bits % 8 != 0)
        Fail(fmt::format("samples of {} bits are not supported", bits));
    if (format.channels != 1 && format.channels != 2)
        Fail(fmt::format("it has {} channels, and only mono and stereo are supported", format.channels));
    if (format.sampleRate == 0 || format.sampleRate > MaxSampleRate)
        Fail(fmt::format("a rate of {} samples a second is not supported", format.sampleRate));
    return format;
}

std::int16_t FromFloat(double sample)
{
    // A sample that is no number is heard as nothing, rather than as whatever converting it happens to give.
    if (std::isnan(sample))
        return 0;
    return static_cast<std::int16_t>(Math::RoundToInt(std::clamp(sample, -1.0, 1.0) * INT16_MAX));
}

std::int16_t ReadSample(std::string_view data, std::size_t offset, const Format& format)
{
    const std::size_t bytes = format.bitsPerSample / 8;
    if (format.encoding == Encoding::Float && bytes == 8) {
        const std::uint64_t low = ReadLittleEndian(data, offset, 4);
        const std::uint64_t high = ReadLittleEndian(data, offset + 4, 4);
        return FromFloat(std::bit_cast<double>(low | high << 32));
    }
    const std::uint32_t stored = ReadLittleEndian(data, offset, bytes);
    if (format.encoding == Encoding::Float)
        return FromFloat(std::bit_cast<float>(stored));
    // Only 8-bit samples are stored without a sign.
    if (format.bitsPerSample == 8)
        return static_cast<std::int16_t>((stored ^ 0x80) << 8);
    return static_cast<std::int16_t>(stored >> (format.bitsPerSample - 16));
}

} // namespace

Waveform Waveform::FromWav(std::string_view file, std::vector<std::string>* warnings)
{
    if (file.starts_with("RF64") || file.starts_with("BW64"))
        Fail("it is a WAV file of the 64-bit kind, for sounds over 4 GB, which is not supported: save it as a plain "
             "WAV");
    if (file.starts_with("RIFX"))
        Fail("its numbers are stored big end first (RIFX), which is not supported: save it as a plain WAV");
    if (file.size() < FileHeaderBytes || !file.starts_with("RIFF") || file.substr(8, 4) != "WAVE")
        Fail("this is not a WAV file");
    const Chunks chunks = FindChunks(file);
    if (!chunks.format)
        Fail("there is no \"fmt \" chunk");
    const Format format = ReadFormat(*chunks.format);
    if (!chunks.data)
        Fail("there is no \"data\" chunk");

    const std::size_t frameBytes = format.bitsPerSample / 8 * format.channels;
    const std::size_t frameCount = chunks.data->size() / frameBytes;
    if (frameCount * format.channels > MostSamples) {
        Fail(fmt::format("it holds {} samples, {:.0f} s of sound, and the game plays none of more than {}",
                         frameCount * format.channels, static_cast<double>(frameCount) / format.sampleRate,
                         MostSamples));
    }
    const auto note = [&](std::string warning) {
        if (warnings)
            warnings->push_back(std::move(warning));
    };
    if (chunks.claimedData) {
        note(fmt::format("its \"data\" chunk claims {} bytes, and the file holds {}: it plays those, {:.3f} s",
                         *chunks.claimedData, chunks.data->size(),
                         static_cast<double>(frameCount) / format.sampleRate));
    } else if (const std::size_t riffEnd = std::size_t{ReadLittleEndian(file, 4, 4)} + ChunkHeaderBytes;
               riffEnd != file.size()) {
        note(fmt::format("its RIFF header says that it holds {} bytes, and the file holds {}", riffEnd, file.size()));
    }

    Waveform waveform{static_cast<int>(format.channels), static_cast<int>(format.sampleRate)};
    // A file of no samples is how a sound is muted. One frame of silence gives it a length, as every sound has.
    waveform.samples.resize(std::max<std::size_t>(frameCount, 1) * format.channels);
    for (std::size_t i = 0; i < frameCount * format.channels; ++i)
        waveform.samples[i] = ReadSample(*chunks.data, i * (format.bitsPerSample / 8), format);
    return waveform;
}

#include "Engine/Audio/Waveform.h"

#include "Engine/Core/Math/Math.h"

#include <fmt/core.h>

#include <bit>
#include <stdexcept>

namespace {

constexpr std::size_t FileHeaderBytes = 12;
constexpr std::size_t ChunkHeaderBytes = 8;
constexpr std::uint32_t MaxSampleRate = 384'000;

enum class Encoding : std::uint32_t { Integer = 1, Float = 3, Extensible = 0xFFFE };

struct Format {
    Encoding encoding;
    std::uint32_t channels;
    std::uint32_t sampleRate;
    std::uint32_t bitsPerSample;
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

std::string_view FindChunk(std::string_view file, std::string_view name)
{
    for (std::size_t offset = FileHeaderBytes; offset < file.size();) {
        const std::size_t size = ReadLittleEndian(file, offset + 4, 4);
        const std::string_view body = file.substr(offset + ChunkHeaderBytes, size);
        if (body.size() < size)
            Fail("the file is cut short");
        if (file.substr(offset, 4) == name)
            return body;
        // Chunks start at even offsets.
        offset += ChunkHeaderBytes + size + size % 2;
    }
    Fail(fmt::format("there is no \"{}\" chunk", name));
}

Format ReadFormat(std::string_view chunk)
{
    Format format{.encoding = Encoding{ReadLittleEndian(chunk, 0, 2)},
                  .channels = ReadLittleEndian(chunk, 2, 2),
                  .sampleRate = ReadLittleEndian(chunk, 4, 4),
                  .bitsPerSample = ReadLittleEndian(chunk, 14, 2)};
    if (format.encoding == Encoding::Extensible)
        format.encoding = Encoding{ReadLittleEndian(chunk, 24, 2)};

    const std::uint32_t bits = format.bitsPerSample;
    if (format.encoding != Encoding::Integer && format.encoding != Encoding::Float)
        Fail("compressed sound is not supported");
    if (format.encoding == Encoding::Float ? bits != 32 : bits == 0 || bits > 32 || bits % 8 != 0)
        Fail(fmt::format("samples of {} bits are not supported", bits));
    if (format.channels != 1 && format.channels != 2)
        Fail(fmt::format("it has {} channels, and only mono and stereo are supported", format.channels));
    if (format.sampleRate == 0 || format.sampleRate > MaxSampleRate)
        Fail(fmt::format("a rate of {} samples a second is not supported", format.sampleRate));
    return format;
}

std::int16_t ToSample(std::uint32_t stored, const Format& format)
{
    if (format.encoding == Encoding::Float)
        return static_cast<std::int16_t>(
            Math::RoundToInt(std::clamp(std::bit_cast<float>(stored), -1.0f, 1.0f) * INT16_MAX));
    // Only 8-bit samples are stored without a sign.
    if (format.bitsPerSample == 8)
        return static_cast<std::int16_t>((stored ^ 0x80) << 8);
    return static_cast<std::int16_t>(stored >> (format.bitsPerSample - 16));
}

} // namespace

Waveform Waveform::FromWav(std::string_view file)
{
    if (file.size() < FileHeaderBytes || !file.starts_with("RIFF") || file.substr(8, 4) != "WAVE")
        Fail("this is not a WAV file");
    const Format format = ReadFormat(FindChunk(file, "fmt "));
    const std::string_view data = FindChunk(file, "data");

    const std::size_t sampleBytes = format.bitsPerSample / 8;
    const std::size_t frameCount = data.size() / (sampleBytes * format.channels);
    if (frameCount == 0)
        Fail("it holds no sound");

    Waveform waveform{static_cast<int>(format.channels), static_cast<int>(format.sampleRate)};
    waveform.samples.resize(frameCount * format.channels);
    for (std::size_t i = 0; i < waveform.samples.size(); ++i)
        waveform.samples[i] = ToSample(ReadLittleEndian(data, i * sampleBytes, sampleBytes), format);
    return waveform;
}

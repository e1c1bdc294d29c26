#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Sound as 16-bit samples, in mono or stereo.
struct Waveform {
    /// Samples of all channels together: 128 MiB held, some twelve minutes of stereo at 44.1 kHz, longer than any
    /// loop of music. A file of more is refused, since the whole sound is held in memory, twice while it is handed to
    /// the device.
    static constexpr std::size_t MostSamples = std::size_t{1} << 26;

    /// Reads a WAV file's bytes: whole numbers of 8 to 32 bits or floats of 32 or 64, uncompressed. A file of no
    /// samples is silence. Throws `std::runtime_error`, saying what is wrong with them. What is amiss in a file that
    /// still plays, such as a data chunk that claims more than the file holds, is added to `warnings`.
    static Waveform FromWav(std::string_view file, std::vector<std::string>* warnings = nullptr);

    /// In seconds.
    float Length() const { return static_cast<float>(samples.size()) / static_cast<float>(channels * sampleRate); }

    int channels = 1;
    int sampleRate = 44100;
    /// The channels take turns, left first.
    std::vector<std::int16_t> samples;
};

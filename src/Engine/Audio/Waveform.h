#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

/// Sound as 16-bit samples, in mono or stereo.
struct Waveform {
    /// Reads a WAV file's bytes: whole numbers of 8 to 32 bits or 32-bit floats, uncompressed.
    /// Throws `std::runtime_error`, saying what is wrong with them.
    static Waveform FromWav(std::string_view file);

    /// In seconds.
    float Length() const { return static_cast<float>(samples.size()) / static_cast<float>(channels * sampleRate); }

    int channels = 1;
    int sampleRate = 44100;
    /// The channels take turns, left first.
    std::vector<std::int16_t> samples;
};

#include "assetforge/Sounds/SoundBaker.h"

#include "assetforge/Recipes/Recipe.h"
#include "assetforge/Sounds/Instrument.h"
#include "assetforge/Sounds/Score.h"

#include <algorithm>
#include <cmath>

namespace Forge {
namespace {

/// Echoes are followed until they are this much quieter than the sound.
constexpr float Inaudible = 0.002f;
/// Short of full scale, because resampling for a change of pitch overshoots a little.
constexpr Range PeakRange{0.01f, 0.95f};

std::size_t ToSamples(float seconds)
{
    return static_cast<std::size_t>(std::lround(seconds * SampleRate));
}

void MixInto(Samples& mix, const Samples& samples, std::size_t start)
{
    mix.resize(std::max(mix.size(), start + samples.size()));
    for (std::size_t i = 0; i < samples.size(); ++i)
        mix[start + i] += samples[i];
}

void AddEchoes(Samples& samples, const Value& owner)
{
    for (const auto& echo : owner.OneOrMany("echo")) {
        const auto delay = ToSamples(echo["delay"].Number({0.001f, 2}));
        const auto feedback = echo["feedback"].Number({0.01f, 0.9f});
        samples.resize(samples.size() + delay * static_cast<std::size_t>(std::log(Inaudible) / std::log(feedback)));
        for (auto i = delay; i < samples.size(); ++i)
            samples[i] += feedback * samples[i - delay];
    }
}

void FadeOut(Samples& samples)
{
    const auto count = std::min(ToSamples(0.002f), samples.size());
    for (std::size_t i = 0; i < count; ++i)
        samples[samples.size() - 1 - i] *= float(i) / float(count);
}

/// What rings on past the end is heard at the beginning, just as it would be if the players went round again.
Samples FoldIntoLoop(const Samples& samples, std::size_t length)
{
    Samples loop(std::max<std::size_t>(length, 1));
    for (std::size_t i = 0; i < samples.size(); ++i)
        loop[i % loop.size()] += samples[i];

    // Turned back to the last moment at which the wave crosses zero, so that the first play starts without a click.
    const auto crossing = std::adjacent_find(loop.rbegin(), loop.rend(), [](float a, float b) { return a * b <= 0; });
    if (crossing != loop.rend())
        std::rotate(loop.rbegin(), crossing + 1, loop.rend());
    return loop;
}

void Normalize(Samples& samples, const Value& sound)
{
    float loudest = 0;
    for (const auto sample : samples)
        loudest = std::max(loudest, std::abs(sample));
    if (loudest == 0)
        sound.Fail("the sound is silent");
    const auto peak = sound.Number("peak", 0.8f, PeakRange);
    for (auto& sample : samples)
        sample = sample / loudest * peak;
}

std::string EncodeWav(const Samples& samples)
{
    constexpr int BytesPerSample = 2;
    constexpr int HeaderBytesAfterSize = 36;
    std::string file;
    const auto put = [&](long number, int bytes) {
        for (int i = 0; i < bytes; ++i)
            file += static_cast<char>(number >> (8 * i) & 0xFF);
    };
    const auto dataBytes = static_cast<long>(samples.size()) * BytesPerSample;

    file += "RIFF";
    put(HeaderBytesAfterSize + dataBytes, 4);
    file += "WAVEfmt ";
    put(16, 4); // The size of this chunk.
    put(1, 2);  // Plain PCM.
    put(1, 2);  // One channel.
    put(SampleRate, 4);
    put(SampleRate * BytesPerSample, 4);
    put(BytesPerSample, 2);
    put(8 * BytesPerSample, 2);
    file += "data";
    put(dataBytes, 4);
    for (const auto sample : samples)
        put(std::lround(sample * INT16_MAX), BytesPerSample);
    return file;
}

} // namespace

Products BakeSound(Recipe& recipe)
{
    const auto sound = recipe.Root();
    const auto secondsPerBeat = 60 / sound.Number("tempo", 60, {10, 1000});
    Dice dice(sound.Integer("seed", 0));

    Samples mix;
    float length = 0;
    for (const auto& layer : sound["layers"].Items(1)) {
        const Instrument instrument(layer);
        const auto score = ReadScore(layer, instrument.IsPitched(), secondsPerBeat);
        Samples track;
        for (const auto& note : score.Notes)
            MixInto(track, instrument.Play(note.Pitch, note.Held, dice), ToSamples(note.Start));
        AddEchoes(track, layer);
        MixInto(mix, track, 0);
        length = std::max(length, score.Length);
    }
    AddEchoes(mix, sound);
    FadeOut(mix);
    if (sound.Flag("loop"))
        mix = FoldIntoLoop(mix, ToSamples(length));
    Normalize(mix, sound);
    return {{".wav", EncodeWav(mix)}};
}

} // namespace Forge

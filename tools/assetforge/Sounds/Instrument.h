#pragma once

#include "assetforge/Noise.h"
#include "assetforge/Sounds/Pitch.h"

#include <optional>

namespace Forge {

constexpr int SampleRate = 44100;

using Samples = std::vector<float>;

/// How one layer sounds: a wave or noise, then distortion, a filter and an envelope.
class Instrument {
public:
    explicit Instrument(const Value& layer);

    bool IsPitched() const { return _wave != Wave::Noise; }
    /// One note, held for so many seconds and then released. It starts and ends in silence.
    Samples Play(const Sweep& pitch, float held, Dice& dice) const;

private:
    enum class Wave { Sine, Triangle, Square, Saw, Noise };
    enum class Pass { Low, Band, High };

    struct Wobble {
        float Rate = 0;
        float Depth = 0;

        float At(float time) const;
    };

    struct Filter {
        Pass Passes;
        Sweep Cutoff;
        float Resonance;
    };

    Samples Oscillate(const Sweep& pitch, std::size_t count, Dice& dice) const;
    float WaveAt(float phase, float phasePerSample, Dice& dice) const;
    void ApplyFilter(Samples& samples) const;
    float EnvelopeAt(float time, float held) const;

    Wave _wave;
    float _gain;
    float _drive;
    // Seconds, but for the sustained level.
    float _attack;
    float _decay;
    float _sustain;
    float _release;
    /// Its depth is in semitones.
    Wobble _vibrato;
    Wobble _tremolo;
    /// Frequency modulation, for bells and metal: the modulator's pitch over the note's, and its reach in turns.
    float _modulatorRatio = 0;
    float _modulatorDepth = 0;
    std::optional<Filter> _filter;
};

} // namespace Forge

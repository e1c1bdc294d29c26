/*
 * Renders one layer of a sound to samples. The constructor reads and checks the settings; `Play`
 * then runs the oscillator, the drive, the filter and finally the level, each over the whole
 * buffer. Pitch and cutoff sweeps are read by the share of the full length, release included,
 * whereas vibrato, tremolo and envelope go by seconds. Noise draws from the caller's dice, so its
 * result depends on what was rolled before.
 */
#include "assetforge/Sounds/Instrument.h"

#include "assetforge/Recipes/Value.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Forge {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
/// A level that changes any faster is heard as a click.
constexpr Range FadeSeconds{0.001f, 30};
/// By the end of the decay the level has made all but a hundredth of its fall.
constexpr float DecayRate = 4.6f;
/// Just under half the sample rate.
constexpr float MaxPhasePerSample = 0.49f;

// Keeps the part of a cycle from 0 up, for negative phases too: -0.25 becomes 0.75. The phase
// comes in as a double because it grows through the whole sound, and a float would lose its
// fraction.
float Wrap(double phase)
{
    return static_cast<float>(phase - std::floor(phase));
}

/// Rounds off a wave's jump at phase 0, whose overtones would otherwise fold back as whistles.
float JumpCorrection(float phase, float phasePerSample)
{
    // Only the sample on either side of the jump is touched. With 0.1 per sample, a saw at phase
    // 0.05 goes from -0.9 to -0.65, and at 0.95 from 0.9 to 0.65.
    const auto after = std::max(0.f, 1 - phase / phasePerSample);
    const auto before = std::max(0.f, 1 - (1 - phase) / phasePerSample);
    return before * before - after * after;
}

float Saw(float phase, float phasePerSample)
{
    return 2 * phase - 1 - JumpCorrection(phase, phasePerSample);
}

} // namespace

float Instrument::Wobble::At(float time) const
{
    return Depth == 0 ? 0 : Depth * std::sin(2 * Pi * Rate * time);
}

// The default of `_sustain` reads `_decay`, so `_decay` must be declared before it in the class.
// With a decay the sound dies away by default, without one it holds its level. The lower limit on
// attack and release also keeps `EnvelopeAt` from dividing by zero.
Instrument::Instrument(const Value& layer)
    : _gain(layer.Number("gain", 1, NotNegative)), _drive(layer.Number("drive", 0, NotNegative)),
      _attack(layer.Number("attack", 0.003f, FadeSeconds)), _decay(layer.Number("decay", 0, Positive)),
      _sustain(layer.Number("sustain", _decay > 0 ? 0 : 1, Fraction)),
      _release(layer.Number("release", 0.02f, FadeSeconds))
{
    static constexpr Option<Wave> waves[] = {
        {"sine", Wave::Sine}, {"triangle", Wave::Triangle}, {"square", Wave::Square},
        {"saw", Wave::Saw},   {"noise", Wave::Noise},
    };
    static constexpr Option<Pass> passes[] = {{"low", Pass::Low}, {"band", Pass::Band}, {"high", Pass::High}};

    _wave = layer["wave"].Choose(waves);
    // Vibrato depth is in semitones, tremolo depth a fraction of the level.
    if (const auto vibrato = layer.Find("vibrato"))
        _vibrato = {(*vibrato)["rate"].Number(Positive), (*vibrato)["depth"].Number({0, 24})};
    if (const auto tremolo = layer.Find("tremolo"))
        _tremolo = {(*tremolo)["rate"].Number(Positive), (*tremolo)["depth"].Number(Fraction)};
    if (const auto modulator = layer.Find("modulator")) {
        _modulatorRatio = (*modulator)["ratio"].Number(Positive);
        _modulatorDepth = (*modulator)["depth"].Number(NotNegative);
    }
    if (const auto filter = layer.Find("filter"))
        _filter = {(*filter)["pass"].Choose(passes), Sweep((*filter)["cutoff"]),
                   filter->Number("resonance", 0.7f, {0.1f, 30})};
}

Samples Instrument::Play(const Sweep& pitch, float held, Dice& dice) const
{
    // The release is added to the length, so the fade after `held` has room to finish.
    auto samples = Oscillate(pitch, static_cast<std::size_t>((held + _release) * SampleRate), dice);
    // Driving before the filter lets the filter shape the overtones that this adds. `tanh` keeps
    // the result between -1 and 1.
    if (_drive > 0)
        for (auto& sample : samples)
            sample = std::tanh(sample * (1 + _drive));
    if (_filter)
        ApplyFilter(samples);
    // The level comes last, so that gain and fades do not alter how hard the drive bites, and the
    // filter's own ringing fades too.
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const auto time = float(i) / SampleRate;
        samples[i] *= _gain * EnvelopeAt(time, held) * (1 + _tremolo.At(time));
    }
    return samples;
}

Samples Instrument::Oscillate(const Sweep& pitch, std::size_t count, Dice& dice) const
{
    Samples samples(count);
    // Counted in cycles and summed step by step, so a changing pitch bends the wave without a
    // jump.
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Twelve semitones double the frequency: a wobble of 12 gives exp2(1) = 2.
        const auto hertz = pitch.At(float(i) / float(count)) * std::exp2(_vibrato.At(float(i) / SampleRate) / 12);
        const auto phasePerSample = std::min(hertz / SampleRate, MaxPhasePerSample);
        // Shifts only the point where the wave is read; the running phase stays untouched, so the
        // pitch does not drift.
        const auto bend = _modulatorDepth > 0 ? _modulatorDepth * std::sin(2 * Pi * Wrap(phase * _modulatorRatio)) : 0;
        samples[i] = WaveAt(Wrap(phase + bend), phasePerSample, dice);
        phase += phasePerSample;
    }
    return samples;
}

float Instrument::WaveAt(float phase, float phasePerSample, Dice& dice) const
{
    switch (_wave) {
    case Wave::Sine: return std::sin(2 * Pi * phase);
    // Starts at 0 like the sine: phase 0.25 gives 1 and phase 0.75 gives -1.
    case Wave::Triangle: return 1 - 4 * std::abs(Wrap(phase + 0.25) - 0.5f);
    // Two saws half a cycle apart leave a level of 1, then -1: at phase 0.25 it is 0.5 - (-0.5).
    // Each saw smooths one of the two jumps.
    case Wave::Square: return Saw(Wrap(phase + 0.5), phasePerSample) - Saw(phase, phasePerSample);
    case Wave::Saw: return Saw(phase, phasePerSample);
    case Wave::Noise: break;
    }
    return dice.Signed();
}

void Instrument::ApplyFilter(Samples& samples) const
{
    // A state-variable filter with trapezoidal integrators, which stays stable however fast the cutoff sweeps.
    const auto damping = 1 / _filter->Resonance;
    float bandState = 0;
    float lowState = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const auto rate = std::tan(Pi * _filter->Cutoff.At(float(i) / float(samples.size())) / SampleRate);
        // Solved first because band and low follow from it within the same sample; the two states
        // carry over only what earlier samples left.
        const auto high = (samples[i] - (damping + rate) * bandState - lowState) / (1 + rate * (damping + rate));
        const auto band = rate * high + bandState;
        const auto low = rate * band + lowState;
        bandState = rate * high + band;
        lowState = rate * band + low;
        samples[i] = _filter->Passes == Pass::Low ? low : _filter->Passes == Pass::Band ? band : high;
    }
}

float Instrument::EnvelopeAt(float time, float held) const
{
    const auto rise = std::min(time / _attack, 1.f);
    // Without a decay this is 0, so the level is the sustain from the start. With attack 0.01,
    // decay 1 and sustain 0.5, the level at 1.01 seconds is about 0.505.
    const auto undecayed = _decay > 0 ? std::exp(-DecayRate * std::max(time - _attack, 0.f) / _decay) : 0;
    // Stays at 1 until `held`, then falls to 0 over the release. As a factor it also fades a note
    // let go in mid-attack without a jump.
    const auto fall = std::clamp(1 - (time - held) / _release, 0.f, 1.f);
    return rise * std::lerp(_sustain, 1.f, undecayed) * fall;
}

} // namespace Forge

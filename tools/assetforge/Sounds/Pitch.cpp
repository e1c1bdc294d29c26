/*
 * Turns note names and recipe stops into hertz, and reads a gliding pitch at one point of its
 * course.
 */
#include "assetforge/Sounds/Pitch.h"

#include "assetforge/Recipes/Value.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace Forge {

float NoteFrequency(std::string_view name, const Value& source)
{
    // A letter's index here is its distance from C in semitones, with gaps for the black keys.
    // "C#3" gives 0 + 1 + 36 = 37, which is 20 below A4, or about 138.6 Hz.
    constexpr std::string_view Semitones = "C D EF G A B";
    constexpr int SemitonesToA4 = 57;
    constexpr float A4 = 440;

    const bool sharp = name.size() == 3 && name[1] == '#';
    const bool flat = name.size() == 3 && name[1] == 'b';
    if ((name.size() != 2 && !sharp && !flat) || name[0] < 'A' || name[0] > 'G' || name.back() < '0' ||
        name.back() > '8')
        source.Fail(fmt::format("\"{}\" is not a note", name));
    const auto semitones = static_cast<int>(Semitones.find(name[0])) + sharp - flat + 12 * (name.back() - '0');
    return A4 * std::exp2(float(semitones - SemitonesToA4) / 12);
}

Sweep::Sweep(const Value& stops)
{
    constexpr Range Audible{1, 20000};
    for (const auto& stop : stops.IsList() ? stops.Items(1) : std::vector{stops})
        _stops.push_back(stop.IsText() ? NoteFrequency(stop.Text(), stop) : stop.Number(Audible));
}

float Sweep::At(float progress) const
{
    if (_stops.size() == 1)
        return _stops[0];
    const auto position = std::clamp(progress, 0.f, 1.f) * float(_stops.size() - 1);
    // At progress 1 the position is the last index, so the cap leaves a following stop to glide
    // towards. Halfway from 100 to 400 Hz gives 200, not 250.
    const auto first = std::min(static_cast<std::size_t>(position), _stops.size() - 2);
    return _stops[first] * std::pow(_stops[first + 1] / _stops[first], position - float(first));
}

} // namespace Forge

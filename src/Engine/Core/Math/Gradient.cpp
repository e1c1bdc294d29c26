/*
 * Blends colours between timed keys, which content can give as one colour, a list of colours or
 * full keys. Evaluate searches the keys by halves, so it depends on the order that Check enforces.
 */
#include "Engine/Core/Math/Gradient.h"

#include "Engine/Core/Math/Math.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace {

Gradient FromText(const std::string& text)
{
    const std::optional<Color> color = Color::TryParse(text);
    if (!color)
        throw std::invalid_argument("\"" + text + "\" is not a colour");
    return Gradient::Evenly({*color});
}

} // namespace

void Gradient::Key::Describe(TypeBuilder<Key>& type)
{
    type.Field("time", &Key::time).With(Ranges::Fraction);
    type.Field("color", &Key::color);
}

void Gradient::Describe(TypeBuilder<Gradient>& type)
{
    // An empty gradient is white.
    type.Field("keys", &Gradient::keys).With(Optional{});
    type.Shorthand(&FromText);
    type.Shorthand(&Evenly);
    type.Check(&Gradient::Check);
}

Gradient Gradient::Evenly(const std::vector<Color>& colors)
{
    Gradient gradient;
    // At least 1, so that a single colour lands at time 0 instead of dividing 0 by 0. Three
    // colours make two gaps and land at 0, 0.5 and 1.
    const float gaps = std::max(static_cast<float>(colors.size()) - 1, 1.0f);
    for (const Color& color : colors)
        gradient.keys.push_back({static_cast<float>(gradient.keys.size()) / gaps, color});
    return gradient;
}

Color Gradient::Evaluate(float time) const
{
    if (keys.empty())
        return Color::White;
    const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (to == keys.begin())
        return to->color;
    const Key& from = *(to - 1);
    if (to == keys.end())
        return from.color;
    // The search puts `to` strictly after the time and `from` at or before it, so the divisor is
    // above 0 even among keys that share a time.
    return Math::Lerp(from.color, to->color, (time - from.time) / (to->time - from.time));
}

void Gradient::Check() const
{
    if (!std::ranges::is_sorted(keys, {}, &Key::time))
        throw std::invalid_argument("a gradient's keys must be in order of time");
}

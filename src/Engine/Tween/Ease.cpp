/*
 * Computes only the "in" curve of each family and gets the other directions from it: "out" is that
 * curve turned about its middle, "in-out" is both at half size.
 */
#include "Engine/Tween/Ease.h"

#include "Engine/Core/Math/Math.h"

#include <cmath>

namespace {

// `Ease` lists each family's three directions in this order, after `Linear`.
enum class Family { Sine, Quad, Cubic, Quart, Back, Elastic };
enum class Direction { In, Out, InOut };
constexpr int DirectionCount = 3;

float ElasticIn(float t, float amplitude)
{
    constexpr float Period = 0.3f;
    constexpr float Halvings = 10;
    // A smaller swing could not reach the end value.
    amplitude = std::max(amplitude, 1.0f);
    // The added angle makes the cosine 1 / amplitude at t = 1, so the swing lands on 1 whatever
    // the amplitude.
    const float phase = (1 - t) * 2 * Math::Pi / Period + std::acos(1 / amplitude);
    return amplitude * std::exp2(Halvings * (t - 1)) * std::cos(phase);
}

float In(Family family, float t, float amplitude)
{
    switch (family) {
    case Family::Sine: return 1 - std::cos(t * Math::Pi / 2);
    case Family::Quad: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Quart: return t * t * t * t;
    case Family::Back: return t * t * (t + amplitude * (t - 1));
    case Family::Elastic: return ElasticIn(t, amplitude);
    }
    return t;
}

} // namespace

float Eased(Ease ease, float t, float amplitude)
{
    // The elastic formula leaves a small remainder at 0, so the ends are answered here.
    if (ease == Ease::Linear || t <= 0 || t >= 1)
        return Math::Clamp01(t);
    // `InOutCubic` is 9, so index 8 gives family 8 / 3 = 2 (Cubic) and direction 8 % 3 = 2
    // (InOut).
    const int index = static_cast<int>(ease) - 1;
    const auto family = static_cast<Family>(index / DirectionCount);
    switch (static_cast<Direction>(index % DirectionCount)) {
    case Direction::In: return In(family, t, amplitude);
    case Direction::Out: return 1 - In(family, 1 - t, amplitude);
    case Direction::InOut: break;
    }
    // InOutQuad at 0.75 gives 1 - 0.5 * 0.5 / 2 = 0.875.
    return t < 0.5f ? In(family, 2 * t, amplitude) / 2 : 1 - In(family, 2 - 2 * t, amplitude) / 2;
}

#pragma once

#include "Engine/Core/Math/Math.h"
#include <numeric>

namespace PlinkardTools::Core::Extensions::MathX {

/// Both ends included.
constexpr bool Inside(float value, float min, float max)
{
    return min <= value && value <= max;
}

struct Division {
    int quotient = 0;
    int remainder = 0;
};

/// Rounds toward zero. Dividing by 0 leaves everything as the remainder.
constexpr Division EuclidianDivision(int p, int d)
{
    return d == 0 ? Division{0, p} : Division{p / d, p % d};
}

/// The greatest common divisor.
constexpr int PGCD(int a, int b)
{
    return std::gcd(a, b);
}

/// From the range `iMin` to `iMax` into the range `fMin` to `fMax`, and never outside it.
inline float Remap(float value, float iMin, float iMax, float fMin, float fMax)
{
    return Math::Lerp(fMin, fMax, Math::InverseLerp(iMin, iMax, value));
}

} // namespace PlinkardTools::Core::Extensions::MathX

/*
 * Converts colours channel by channel, with a straight piece near black and a power curve above
 * it.
 */
#include "Engine/Graphics/Images/Color32.h"

#include <cmath>

// The two directions of the sRGB transfer function.

Vec4 ToLinear(Color color)
{
    const auto decode = [](float value) {
        return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
    };
    return {decode(color.r), decode(color.g), decode(color.b), color.a};
}

Color FromLinear(Vec4 light)
{
    // Nothing is clamped here, so light above 1 gives a channel above 1.
    const auto encode = [](float value) {
        return value <= 0.0031308f ? value * 12.92f : 1.055f * std::pow(value, 1 / 2.4f) - 0.055f;
    };
    return {encode(light.r), encode(light.g), encode(light.b), light.a};
}

#pragma once

#include "Engine/Core/Math/Color.h"
#include "Engine/Core/Math/Math.h"

#include <cstdint>

/// A `Color` in four bytes, as pixels and vertices hold it.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(Color color) : r(Pack(color.r)), g(Pack(color.g)), b(Pack(color.b)), a(Pack(color.a)) {}

    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    bool operator==(const Color32&) const = default;

private:
    static constexpr std::uint8_t Pack(float channel)
    {
        return static_cast<std::uint8_t>(Math::Clamp01(channel) * 255 + 0.5f);
    }
};

/// Between the colours that artists pick and amounts of light, which are what adds up and what glTF files hold.
/// Alpha stays as it is.
Vec4 ToLinear(Color color);
Color FromLinear(Vec4 light);

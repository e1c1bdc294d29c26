#pragma once

#include "Engine/Graphics/Images/Texture.h"

namespace PlinkardTools::Core::Extensions::ColorX {

/// The opaque colour of the first six characters, "RRGGBB". Throws `std::invalid_argument`.
Color HexToColor(std::string_view s);

/// `colorB` with the alpha of `colorA`.
constexpr Color WithColor(Color colorA, Color colorB)
{
    return colorB.WithAlpha(colorA.a);
}

constexpr Color WithAlpha(Color color, float alpha)
{
    return color.WithAlpha(alpha);
}

Ref<Texture> ToTexture2D(Color color, int width, int height);

} // namespace PlinkardTools::Core::Extensions::ColorX

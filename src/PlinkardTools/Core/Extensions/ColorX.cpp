/*
 * Turns hexadecimal text into a colour, and a colour into a texture filled with it.
 */
#include "PlinkardTools/Core/Extensions/ColorX.h"

#include <fmt/core.h>

namespace PlinkardTools::Core::Extensions::ColorX {

Color HexToColor(std::string_view s)
{
    constexpr std::size_t DigitCount = 6;
    // `substr` clamps to the text's length, so short input gets this far and is rejected by the
    // size check.
    const std::optional<Color> color = Color::TryParse(fmt::format("#{}", s.substr(0, DigitCount)));
    if (s.size() < DigitCount || !color)
        throw std::invalid_argument(fmt::format("\"{}\" does not start with six hexadecimal digits", s));
    return *color;
}

Ref<Texture> ToTexture2D(Color color, int width, int height)
{
    return Texture::FromImage(Image(width, height, color));
}

} // namespace PlinkardTools::Core::Extensions::ColorX

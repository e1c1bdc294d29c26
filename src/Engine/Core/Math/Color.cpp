/*
 * Converts colours between text and float channels. Names are looked up in a table of hex codes,
 * which go back through the same parser, and unreadable text gives an empty result.
 */
#include "Engine/Core/Math/Color.h"

#include "Engine/Core/Math/Math.h"

#include <fmt/core.h>

#include <array>
#include <cctype>
#include <charconv>

namespace {

int ToByte(float channel)
{
    // Clamping keeps each channel to two hex digits: 0.2 gives 51, written 33, and 1.5 gives 255,
    // written FF.
    return Math::RoundToInt(Math::Clamp01(channel) * 255);
}

std::optional<Color> FindNamed(std::string_view text)
{
    static constexpr std::pair<std::string_view, std::string_view> names[] = {
        {"aqua", "#00FFFF"},   {"black", "#000000"},   {"blue", "#0000FF"},    {"brown", "#A52A2A"},
        {"cyan", "#00FFFF"},   {"fuchsia", "#FF00FF"}, {"gray", "#808080"},    {"green", "#008000"},
        {"grey", "#808080"},   {"lime", "#00FF00"},    {"magenta", "#FF00FF"}, {"maroon", "#800000"},
        {"navy", "#000080"},   {"olive", "#808000"},   {"orange", "#FFA500"},  {"purple", "#800080"},
        {"red", "#FF0000"},    {"silver", "#C0C0C0"},  {"teal", "#008080"},    {"white", "#FFFFFF"},
        {"yellow", "#FFFF00"},
    };
    for (const auto& [name, code] : names) {
        // Only the text is lowered, so names in the table must be in lower case.
        if (std::ranges::equal(text, name, {}, [](unsigned char letter) { return std::tolower(letter); }))
            return Color::TryParse(code);
    }
    return {};
}

} // namespace

std::optional<Color> Color::TryParse(std::string_view text)
{
    if (!text.starts_with('#'))
        return FindNamed(text);
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8)
        return {};

    const std::size_t digits = text.size() <= 4 ? 1 : 2;
    // Alpha stays 1 when the text has only three channels.
    std::array<float, 4> channels{0, 0, 0, 1};
    for (std::size_t i = 0; i < text.size() / digits; ++i) {
        const char* begin = text.data() + i * digits;
        unsigned value = 0;
        // Parsing stops at the first character that is not a hex digit, so "1G" ends early and is
        // refused.
        if (std::from_chars(begin, begin + digits, value, 16).ptr != begin + digits)
            return {};
        // A single digit is divided by 15, which equals doubling it: "8" gives 8/15, the same as
        // 136/255 for "88".
        channels[i] = static_cast<float>(value) / (digits == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::ToHexRgb() const
{
    return fmt::format("{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b));
}

std::string Color::ToHexRgba() const
{
    return fmt::format("{}{:02X}", ToHexRgb(), ToByte(a));
}

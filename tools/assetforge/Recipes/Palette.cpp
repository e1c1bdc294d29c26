/*
 * Turns colour texts into numbers. Resolve splits a text into a base and its modifiers, reads the
 * base as hex digits or follows its name through the palette, and lets Modify apply the modifiers
 * to the result. With copies the palette, lays the owner's entries over the copy and resolves each
 * of them once.
 */
#include "assetforge/Recipes/Palette.h"

#include <fmt/core.h>
#include <glm/common.hpp>
#include <glm/gtc/color_space.hpp>

#include <charconv>

namespace Forge {
namespace {

constexpr std::string_view Modifiers = "*+@";

glm::vec4 ParseHex(std::string_view digits, const Value& source)
{
    std::uint32_t bits = 0;
    const auto* end = digits.data() + digits.size();
    // from_chars stops at the first character that is no hex digit, so it reaches the end only if
    // all of them are.
    if ((digits.size() != 6 && digits.size() != 8) || std::from_chars(digits.data(), end, bits, 16).ptr != end)
        source.Fail("expected #RRGGBB or #RRGGBBAA");
    // Opaque when no alpha is written: 336699 becomes 336699FF.
    if (digits.size() == 6)
        bits = bits << 8 | 0xFF;
    return glm::vec4(bits >> 24, bits >> 16 & 0xFF, bits >> 8 & 0xFF, bits & 0xFF) / 255.f;
}

glm::vec4 Modify(glm::vec4 color, std::string_view modifiers, const Value& source)
{
    // Modifiers work from left to right: 0.8 with "*0.5+0.2" becomes 0.4 and then 0.52. Clamping
    // waits until the end, so "*2*0.5" loses nothing on the way.
    while (!modifiers.empty()) {
        const auto sign = modifiers.front();
        float amount = 0;
        const auto [next, error] = std::from_chars(modifiers.data() + 1, modifiers.data() + modifiers.size(), amount);
        if (error != std::errc{} || !std::isfinite(amount) || Modifiers.find(sign) == std::string_view::npos)
            source.Fail("expected *, + or @ and a number after the colour");
        if (sign == '*')
            color *= glm::vec4(glm::vec3(amount), 1);
        else if (sign == '+')
            color = glm::mix(color, glm::vec4(1, 1, 1, color.a), amount);
        else
            color.a *= amount;
        modifiers.remove_prefix(next - modifiers.data());
    }
    return glm::clamp(color, 0.f, 1.f);
}

} // namespace

Palette Palette::With(const Value& owner) const
{
    auto palette = *this;
    const auto colors = owner.Members("palette");
    for (const auto& color : colors)
        palette._colors.insert_or_assign(color.Key(), color);
    // A faulty entry is reported even while nothing uses it.
    for (const auto& color : colors)
        palette.Color(color);
    return palette;
}

glm::vec3 Palette::LinearColor(const Value& text) const
{
    return glm::convertSRGBToLinear(glm::vec3(Color(text)));
}

glm::vec4 Palette::Resolve(const Value& text, std::size_t depth) const
{
    const std::string_view whole = text.Text();
    const auto base = whole.substr(0, whole.find_first_of(Modifiers));
    const auto modifiers = whole.substr(base.size());
    if (base.starts_with('#'))
        return Modify(ParseHex(base.substr(1), text), modifiers, text);

    const auto named = _colors.find(base);
    if (named == _colors.end())
        text.Fail(fmt::format("the palette has no colour \"{}\"", base));
    // A chain without repeats can follow no more names than the palette holds, so going deeper
    // proves a circle.
    if (depth > _colors.size())
        text.Fail("this colour is made from itself");
    // The named colour's own modifiers are applied inside the call, before those written here.
    return Modify(Resolve(named->second, depth + 1), modifiers, text);
}

} // namespace Forge

/*
 * Builds rich text markup as plain strings. The functions that enclose a text go through one of
 * the two Wrap overloads, with or without a value in the opening tag, while a sprite is a single
 * tag. Texts go in unescaped, so calls can be nested: Bold(Italic("x")) gives <b><i>x</i></b>.
 */
#include "_Game/Hud/Text/TMPHelper.h"

#include "Engine/Core/Text/Format.h"
#include "Engine/Graphics/Images/Sprite.h"

#include <fmt/core.h>

namespace TMPHelper {

namespace {

std::string Wrap(std::string_view tag, std::string_view text)
{
    return fmt::format("<{0}>{1}</{0}>", tag, text);
}

std::string Wrap(std::string_view tag, std::string_view value, std::string_view text)
{
    // The value goes in the opening tag only: "size", "20" and "x" give <size=20>x</size>.
    return fmt::format("<{0}={1}>{2}</{0}>", tag, value, text);
}

} // namespace

std::string Bold(std::string_view text)
{
    return Wrap("b", text);
}

std::string Italic(std::string_view text)
{
    return Wrap("i", text);
}

std::string Underline(std::string_view text)
{
    return Wrap("u", text);
}

std::string Strikethrough(std::string_view text)
{
    return Wrap("s", text);
}

std::string Gradient(std::string_view text)
{
    return Wrap("gradient", text);
}

std::string Superscript(std::string_view text)
{
    return Wrap("sup", text);
}

std::string Subscript(std::string_view text)
{
    return Wrap("sub", text);
}

std::string SmallCaps(std::string_view text)
{
    return Wrap("smallcaps", text);
}

std::string Monospace(std::string_view text)
{
    return Wrap("mspace", "1em", text);
}

std::string Color(std::string_view text, std::string_view hexColor)
{
    // Adds the "#" itself, so "FF0000" becomes <color=#FF0000>; digits passed with their own would
    // get two.
    return Wrap("color", fmt::format("#{}", hexColor), text);
}

// The leading colons are needed because, inside this namespace, Color names these functions and
// hides the type.
std::string Color(std::string_view text, ::Color color)
{
    return Color(text, color.ToHexRgb());
}

std::string Size(std::string_view text, float size)
{
    return Wrap("size", Format::Number(size), text);
}

std::string Link(std::string_view text, std::string_view url)
{
    return Wrap("link", url, text);
}

std::string Sprite(std::string_view spriteName)
{
    // Stands alone, with no text to enclose and so no closing tag.
    return fmt::format("<sprite name={}>", spriteName);
}

std::string Sprite(const ::Sprite& sprite)
{
    return Sprite(sprite.Name());
}

} // namespace TMPHelper

#pragma once

#include "Engine/Core/Math/Color.h"

class Sprite;

/// Wraps a text in the tags of docs/text.md.
namespace TMPHelper {

std::string Bold(std::string_view text);
std::string Italic(std::string_view text);
std::string Underline(std::string_view text);
std::string Strikethrough(std::string_view text);
std::string Gradient(std::string_view text);
std::string Superscript(std::string_view text);
std::string Subscript(std::string_view text);
std::string SmallCaps(std::string_view text);
std::string Monospace(std::string_view text);

/// The digits come with no "#".
std::string Color(std::string_view text, std::string_view hexColor);
/// Leaves the alpha out.
std::string Color(std::string_view text, ::Color color);
std::string Size(std::string_view text, float size);
std::string Link(std::string_view text, std::string_view url);

std::string Sprite(std::string_view spriteName);
std::string Sprite(const ::Sprite& sprite);

} // namespace TMPHelper

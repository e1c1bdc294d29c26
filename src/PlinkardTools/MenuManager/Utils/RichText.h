#pragma once

#include "Engine/Core/Math/Color.h"
#include "Engine/Core/Text/Format.h"

/// Builds times, amounts and the tags of docs/text.md. A function that takes no text gives a lone tag.
namespace PlinkardTools::Menus::Utils::RichText {

enum class TimeFormats { FourDigits, ThreeDigits };
enum class ClampTypes { Floor, Round, Ceil };
enum class TextAligns { Left, Center, Right, BackToDefault };

inline constexpr std::string_view BackToDefaultColor = "</color>";
inline constexpr std::string_view EndVerticalOffset = "</voffset>";

/// Seconds, rounded up, as "1:05" or "01:05".
std::string GetTimeString(float time, TimeFormats format = TimeFormats::ThreeDigits);
/// "9999", and from there on "12.3 K".
std::string GetCurrencyString(float value, bool compressAtTenK = true, ClampTypes clamp = ClampTypes::Floor);

std::string Align(TextAligns alignment);
std::string Color(::Color color);
std::string Color(std::string_view text, ::Color color);
std::string Mark(std::string_view text, ::Color markColor);
std::string Italic(std::string_view text);
std::string Bold(std::string_view text);
std::string Strikethrough(std::string_view text);
std::string Underline(std::string_view text);
std::string Subscript(std::string_view text);
std::string Superscript(std::string_view text);
std::string Font(std::string_view text, std::string_view fontAssetName);

/// 150 and 1.5f mean the same.
std::string FontSize(int percent);
std::string FontSize(float factor);
/// In ems.
std::string VerticalOffset(float offset);

std::string GetTmpIcon(std::string_view name);
std::string GetTmpIcon(int index);

/// A text or a number beside a large icon, raised to its middle. With the icon on the left, whatever is appended
/// stays raised.
std::string GetLeftIconedValue(Format::Argument value, int iconIndex, float verticalOffset = 0.25f);
std::string GetLeftIconedValue(Format::Argument value, std::string_view iconName, float verticalOffset = 0.25f);
std::string GetRightIconedValue(Format::Argument value, int iconIndex, float verticalOffset = 0.25f);
std::string GetRightIconedValue(Format::Argument value, std::string_view iconName, float verticalOffset = 0.25f);

} // namespace PlinkardTools::Menus::Utils::RichText

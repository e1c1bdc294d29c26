/*
 * Builds strings for a rich text label: times, shortened amounts, and text wrapped in tags or
 * preceded by a lone one. The iconed values are put together from the smaller functions, which set
 * the icon's size, the value's offset and the order of the two. Nothing here keeps state, and text
 * is inserted as given, so tags inside it stay active.
 */
#include "PlinkardTools/MenuManager/Utils/RichText.h"

#include "Engine/Core/Math/Math.h"

#include <fmt/core.h>

namespace PlinkardTools::Menus::Utils::RichText {

namespace {

constexpr std::string_view K_FORMAT = "{0}.{1} K";
constexpr int TEN_K_INT = 10000;
constexpr int K_INT = 1000;
constexpr int C_INT = 100;

std::string Wrap(std::string_view tag, std::string_view text)
{
    return fmt::format("<{0}>{1}</{0}>", tag, text);
}

std::string Enlarged(const std::string& icon)
{
    // The second tag sets the size to 100 percent rather than closing the first, so what follows
    // the icon is at normal size.
    return FontSize(150) + icon + FontSize(100);
}

std::string IconThenValue(const std::string& icon, Format::Argument value, float offset)
{
    // The offset opens after the icon, so the value is raised and the icon is not.
    return Format::Composite("{0}{1} {2}", Enlarged(icon), VerticalOffset(offset), value);
}

std::string ValueThenIcon(const std::string& icon, Format::Argument value, float offset)
{
    // Here the offset is closed before the icon, which keeps the icon on the baseline and leaves
    // later text unraised.
    return Format::Composite("{0}{1}{2} {3}", VerticalOffset(offset), value, EndVerticalOffset, Enlarged(icon));
}

} // namespace

std::string GetTimeString(float time, TimeFormats format)
{
    // Rounding comes before the split, so 59.5 gives 60 and then "1:00", never "0:60". There is no
    // hours part: 3600 gives "60:00".
    const int seconds = Math::CeilToInt(time);
    return Format::Composite(format == TimeFormats::FourDigits ? "{0:00}:{1:00}" : "{0}:{1:00}", seconds / 60,
                             seconds % 60);
}

std::string GetCurrencyString(float value, bool compressAtTenK, ClampTypes clamp)
{
    // The limit is tested on the rounded amount: 9999.6 stays "9999" with Floor but becomes "10.0
    // K" with Round.
    const int amount = clamp == ClampTypes::Floor   ? Math::FloorToInt(value)
                       : clamp == ClampTypes::Round ? Math::RoundToInt(value)
                                                    : Math::CeilToInt(value);
    // Negative amounts are below the limit too, so they are written in full.
    if (amount < TEN_K_INT || !compressAtTenK)
        return std::to_string(amount);
    // Integer division cuts the decimal whatever the clamp: 12399 gives 12 and 399 / 100 = 3, so
    // "12.3 K". There is no larger unit, and 1500000 gives "1500.0 K".
    return Format::Composite(K_FORMAT, amount / K_INT, amount % K_INT / C_INT);
}

std::string Align(TextAligns alignment)
{
    switch (alignment) {
    case TextAligns::Left: return R"(<align="left">)";
    case TextAligns::Center: return R"(<align="center">)";
    case TextAligns::Right: return R"(<align="right">)";
    // BackToDefault lands here and closes the alignment instead of opening one.
    default: return "</align>";
    }
}

std::string Color(::Color color)
{
    return fmt::format("<color=#{}>", color.ToHexRgba());
}

std::string Color(std::string_view text, ::Color color)
{
    return fmt::format("{}{}{}", Color(color), text, BackToDefaultColor);
}

std::string Mark(std::string_view text, ::Color markColor)
{
    return fmt::format("<mark=#{}>{}</mark>", markColor.ToHexRgba(), text);
}

std::string Italic(std::string_view text)
{
    return Wrap("i", text);
}

std::string Bold(std::string_view text)
{
    return Wrap("b", text);
}

std::string Strikethrough(std::string_view text)
{
    return Wrap("s", text);
}

std::string Underline(std::string_view text)
{
    return Wrap("u", text);
}

std::string Subscript(std::string_view text)
{
    return Wrap("sub", text);
}

std::string Superscript(std::string_view text)
{
    return Wrap("sup", text);
}

std::string Font(std::string_view text, std::string_view fontAssetName)
{
    return fmt::format(R"(<font="{}">{}</font>)", fontAssetName, text);
}

// The argument's type picks the overload: the int 2 means 2 percent, while 2.0f means 200.
std::string FontSize(int percent)
{
    return fmt::format("<size={}%>", percent);
}

std::string FontSize(float factor)
{
    return FontSize(Math::RoundToInt(factor * 100));
}

std::string VerticalOffset(float offset)
{
    // Rounded to hundredths first: 0.256 becomes 26 and then 0.26, written as "0.26em".
    return fmt::format("<voffset={:.2f}em>", Math::RoundToInt(offset * 100) / 100.0);
}

std::string GetTmpIcon(std::string_view name)
{
    return fmt::format(R"(<sprite name="{}">)", name);
}

std::string GetTmpIcon(int index)
{
    return fmt::format(R"(<sprite index="{}">)", index);
}

std::string GetLeftIconedValue(Format::Argument value, int iconIndex, float verticalOffset)
{
    return IconThenValue(GetTmpIcon(iconIndex), value, verticalOffset);
}

std::string GetLeftIconedValue(Format::Argument value, std::string_view iconName, float verticalOffset)
{
    return IconThenValue(GetTmpIcon(iconName), value, verticalOffset);
}

std::string GetRightIconedValue(Format::Argument value, int iconIndex, float verticalOffset)
{
    return ValueThenIcon(GetTmpIcon(iconIndex), value, verticalOffset);
}

std::string GetRightIconedValue(Format::Argument value, std::string_view iconName, float verticalOffset)
{
    return ValueThenIcon(GetTmpIcon(iconName), value, verticalOffset);
}

} // namespace PlinkardTools::Menus::Utils::RichText

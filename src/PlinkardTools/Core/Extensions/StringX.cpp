/*
 * Shortens or groups numbers by working on their text, three digits at a time. `ToStringFormated`
 * first renders the value with at most two decimals, then `Format` picks the short form and takes
 * its ending from `GetSuffix`.
 */
#include "PlinkardTools/Core/Extensions/StringX.h"

#include <fmt/core.h>

namespace PlinkardTools::Core::Extensions::StringX {

namespace {

constexpr std::size_t GroupSize = 3;

} // namespace

std::string SeparateThousands(std::int64_t value, std::string_view separator)
{
    std::string text = std::to_string(value);
    // Goes from right to left, so an insertion never moves the places still to come: "1234567" is
    // split at 4, then at 1.
    for (std::size_t end = text.size(); end > GroupSize; end -= GroupSize)
        text.insert(end - GroupSize, separator);
    return text;
}

std::string ToStringFormated(::Format::Argument value)
{
    return Format(::Format::Number(value, "#.##"));
}

std::string Format(std::string_view number)
{
    const std::string_view sign = number.starts_with('-') ? "-" : "";
    number.remove_prefix(sign.size());
    const std::size_t point = number.find('.');
    const std::string_view whole = number.substr(0, point);

    // Up to three whole digits take no suffix and keep their decimals after a comma: "12.5" gives
    // "12,5".
    if (whole.size() <= GroupSize) {
        const std::string text = fmt::format("{}{}", sign, whole.empty() ? "0" : whole);
        return point == number.npos ? text : fmt::format("{},{}", text, number.substr(point + 1));
    }

    // Subtracting 1 keeps the lead at one to three digits: "123456" gives 1 group and lead 3,
    // "1234567" gives 2 and 1.
    const std::size_t thousands = (whole.size() - 1) / GroupSize;
    const std::size_t lead = whole.size() - GroupSize * thousands;
    std::string text = fmt::format("{}{}", sign, whole.substr(0, lead));
    if (const std::string_view decimals = whole.substr(lead, 2); decimals != "00")
        text += fmt::format(".{}", decimals);
    return text + GetSuffix(static_cast<int>(thousands));
}

std::string GetSuffix(int numberOfThousands)
{
    constexpr std::string_view Suffixes = "KMBTQ";
    const auto index = static_cast<std::size_t>(numberOfThousands - 1);
    // For 6 the index is 5, which gives "K" for the remainder and one "Q" for the full round.
    return Suffixes[index % Suffixes.size()] + std::string(index / Suffixes.size(), Suffixes.back());
}

} // namespace PlinkardTools::Core::Extensions::StringX

/*
 * Writes numbers as text and reads them back. With a pattern, a number becomes decimal digits in
 * ToDecimal, the pattern becomes digit counts in ReadPattern, and LayOut rounds, pads and trims
 * the one by the other. Without a pattern, finite numbers skip these steps. Composite walks a
 * format and passes each placeholder to Format::Number by way of FillPlaceholder. The number
 * parsers share ReadNumber, and Parse::Int also serves the patterns and placeholders here.
 */
#include "Engine/Core/Text/Format.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace {

constexpr int FloatDigits = 7;
constexpr int DoubleDigits = 15;
constexpr int MaxDecimals = 99;
constexpr auto NotFound = std::string_view::npos;

/// A number in decimal digits, so that rounding goes by what would be read and not by the nearest binary fraction.
struct Decimal {
    bool isNegative = false;
    // May be shorter than `whole` for a large real number, until Round pads it with zeros.
    std::string digits;
    /// How many of the digits stand before the point.
    std::size_t whole = 0;
};

struct Layout {
    std::size_t minWhole = 1;
    std::size_t minDecimals = 0;
    std::size_t maxDecimals = 0;
};

Decimal ToDecimal(std::int64_t number)
{
    // Cutting the sign from the text avoids negating the number, which would overflow for the
    // smallest 64-bit value.
    const std::string digits = std::to_string(number).substr(number < 0 ? 1 : 0);
    return {number < 0, digits, digits.size()};
}

// Goes by the scientific form: with 7 digits, 1234.5 is "1.234500e+03", so the digits are
// "1234500" with 4 before the point. Below 0.1 zeros go in front: 0.05 has exponent -2 and becomes
// "05000000" with none before the point.
Decimal ToDecimal(double number, int significant)
{
    const std::string text = fmt::format("{:.{}e}", std::abs(number), significant - 1);
    const std::size_t mark = text.find('e');
    const int whole = std::stoi(text.substr(mark + 1)) + 1;
    const std::string digits = std::string(std::max(-whole, 0), '0') + text[0] + text.substr(2, mark - 2);
    return {number < 0, digits, static_cast<std::size_t>(std::max(whole, 0))};
}

// Leaves exactly `whole + decimals` digits. To one decimal, 9.96 keeps "99", the dropped 6 carries
// through both nines, and the new leading 1 makes "100" with two digits before the point.
void Round(Decimal& number, std::size_t decimals)
{
    std::string& digits = number.digits;
    const std::size_t kept = number.whole + decimals;
    bool carry = kept < digits.size() && digits[kept] >= '5';
    digits.resize(kept, '0');
    for (auto digit = digits.rbegin(); carry && digit != digits.rend(); ++digit) {
        carry = *digit == '9';
        *digit = carry ? '0' : static_cast<char>(*digit + 1);
    }
    if (carry) {
        digits.insert(0, 1, '1');
        ++number.whole;
    }
}

Layout ReadPattern(std::string_view pattern)
{
    if (pattern.starts_with('F')) {
        // A count that is missing or out of range falls through to the check below, where the F
        // itself makes it throw.
        if (const auto count = Parse::Int(pattern.substr(1)); count && *count >= 0 && *count <= MaxDecimals)
            return {1, static_cast<std::size_t>(*count), static_cast<std::size_t>(*count)};
    }
    const std::size_t point = pattern.find('.');
    const std::string_view whole = pattern.substr(0, point);
    const std::string_view decimals = point == NotFound ? "" : pattern.substr(point + 1);
    if (whole.find_first_not_of("0#") != NotFound || decimals.find_first_not_of("0#") != NotFound)
        throw std::invalid_argument(fmt::format("\"{}\" is not a number pattern", pattern));
    // Digits are required from the first 0 of the whole part on, and up to the last 0 of the
    // decimals: "#0.0#" gives 1, 1 and 2. With no 0 among the decimals, `NotFound + 1` wraps to 0.
    return {whole.size() - std::min(whole.find('0'), whole.size()), decimals.rfind('0') + 1, decimals.size()};
}

std::string LayOut(Decimal number, const Layout& layout)
{
    Round(number, layout.maxDecimals);
    std::string text = number.digits.substr(0, number.whole);
    // Also removes a lone zero, so 0.5 with "#.##" is ".5"; the next line puts back what the
    // pattern requires.
    text.erase(0, text.find_first_not_of('0'));
    text.insert(0, layout.minWhole - std::min(text.size(), layout.minWhole), '0');

    std::string decimals = number.digits.substr(number.whole);
    // Only ever shortens, since Round has left `maxDecimals` digits here and `minDecimals` is
    // never more.
    decimals.resize(std::max(decimals.find_last_not_of('0') + 1, layout.minDecimals));
    if (!decimals.empty())
        text += '.' + decimals;

    // Judged after rounding, so -0.04 with "0.0" gives "0.0" without a sign.
    const bool isZero = number.digits.find_first_not_of('0') == NotFound;
    return number.isNegative && !isZero ? '-' + text : text;
}

std::string WriteReal(double number, int significant, std::string_view pattern)
{
    // These have no digits to lay out, so the pattern is neither applied nor checked.
    if (!std::isfinite(number))
        return std::isnan(number) ? "NaN" : number > 0 ? "Infinity" : "-Infinity";
    // The test for zero keeps negative zero from being written as "-0".
    if (pattern.empty())
        return number == 0 ? "0" : fmt::format("{:.{}G}", number, significant);
    return LayOut(ToDecimal(number, significant), ReadPattern(pattern));
}

std::string FillPlaceholder(std::string_view inside, std::initializer_list<Format::Argument> arguments)
{
    const std::size_t colon = inside.find(':');
    // With no colon, the whole of the inside is the index.
    const std::optional<int> index = Parse::Int(inside.substr(0, colon));
    if (!index || *index < 0 || *index >= std::ssize(arguments))
        throw std::invalid_argument(fmt::format("There is no argument for \"{{{}}}\"", inside));
    return Format::Number(arguments.begin()[*index], colon == NotFound ? "" : inside.substr(colon + 1));
}

std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view Blanks = " \t\r\n\v\f";
    text = text.substr(0, text.find_last_not_of(Blanks) + 1);
    // For blank text the search finds nothing, and the limit keeps substr from throwing.
    return text.substr(std::min(text.find_first_not_of(Blanks), text.size()));
}

template <class T>
std::optional<T> ReadNumber(std::string_view text)
{
    text = Trimmed(text);
    // from_chars accepts no leading plus. The plus of "+-5" stays, so that the text is refused and
    // not read as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    T number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Refuses leftovers as in "12abc", numbers out of range, and the "inf" and "nan" that
    // from_chars reads for real types.
    if (error != std::errc() || stop != end || !std::isfinite(number))
        return std::nullopt;
    return number;
}

// Drops commas only after the first digit and before any point or exponent: "1,234.5" becomes
// "1234.5", while "1.5,0" keeps its comma and is then refused. The size of the groups is not
// checked.
std::string WithoutThousandsSeparators(std::string_view text)
{
    const std::size_t firstDigit = text.find_first_of("0123456789");
    const std::size_t wholeEnd = text.find_first_of(".eE");
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != ',' || i < firstDigit || i > wholeEnd)
            plain += text[i];
    }
    return plain;
}

} // namespace

std::string Format::Number(Argument number, std::string_view pattern)
{
    if (const auto* integer = std::get_if<std::int64_t>(&number.value))
        return pattern.empty() ? std::to_string(*integer) : LayOut(ToDecimal(*integer), ReadPattern(pattern));
    if (const auto* single = std::get_if<float>(&number.value))
        return WriteReal(*single, FloatDigits, pattern);
    if (const auto* precise = std::get_if<double>(&number.value))
        return WriteReal(*precise, DoubleDigits, pattern);
    // Text and flags ignore the pattern.
    return std::string(std::get<std::string_view>(number.value));
}

std::string Format::Composite(std::string_view format, std::initializer_list<Argument> arguments)
{
    std::string text;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const std::string_view rest = format.substr(i);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            // This step and the loop's own pass both braces of the pair, and one is written.
            text += format[i++];
        } else if (rest[0] != '{' && rest[0] != '}') {
            text += rest[0];
        } else if (const std::size_t close = rest.find('}'); close != 0 && close != NotFound) {
            text += FillPlaceholder(rest.substr(1, close - 1), arguments);
            // Moves to the closing brace, which the loop then steps over.
            i += close;
        } else {
            throw std::invalid_argument(fmt::format("Unmatched brace in \"{}\"", format));
        }
    }
    return text;
}

std::optional<bool> Parse::Bool(std::string_view text)
{
    const auto spells = [word = Trimmed(text)](std::string_view lowerCase) {
        return std::ranges::equal(word, lowerCase, [](char a, char b) { return a == b || a == b - 'a' + 'A'; });
    };
    if (spells("true") || spells("false"))
        return spells("true");
    return std::nullopt;
}

std::optional<int> Parse::Int(std::string_view text)
{
    // Commas stay in, so "1,000" is refused here though Parse::Float accepts it.
    return ReadNumber<int>(text);
}

std::optional<float> Parse::Float(std::string_view text)
{
    return ReadNumber<float>(WithoutThousandsSeparators(text));
}

std::optional<double> Parse::Double(std::string_view text)
{
    return ReadNumber<double>(WithoutThousandsSeparators(text));
}

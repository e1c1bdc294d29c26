#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

/// Numbers as the player reads them, and patterns that content may supply. Nothing here depends on the locale.
namespace Format {

/// A value to be written: a number, a flag ("True" or "False") or text that outlives the call.
struct Argument {
    template <std::integral T>
    Argument(T number) : value(static_cast<std::int64_t>(number))
    {}
    Argument(float number) : value(number) {}
    Argument(double number) : value(number) {}
    Argument(bool flag) : value(std::string_view(flag ? "True" : "False")) {}
    Argument(const char* text) : value(std::string_view(text)) {}
    Argument(std::string_view text) : value(text) {}
    Argument(const std::string& text) : value(std::string_view(text)) {}

    std::variant<std::int64_t, float, double, std::string_view> value;
};

/// With no pattern, a float keeps seven significant digits and a double fifteen. "F2" gives two decimals. In a
/// pattern such as "0.0", "0000" or "#.##", a 0 is a digit that is always shown and a # one shown when needed.
/// Halves round away from zero. Throws `std::invalid_argument` for any other pattern.
std::string Number(Argument number, std::string_view pattern = {});

/// Fills in "{0}" and "{1:00}"; "{{" and "}}" are braces. Throws `std::invalid_argument` for a malformed format or
/// a placeholder with no argument.
std::string Composite(std::string_view format, std::initializer_list<Argument> arguments);

template <class... Args>
std::string Composite(std::string_view format, const Args&... arguments)
{
    return Composite(format, {Argument(arguments)...});
}

} // namespace Format

/// Reads a whole text, with blanks allowed around it, whatever the locale.
namespace Parse {

/// "True" or "False" in any letter case.
std::optional<bool> Bool(std::string_view text);
std::optional<int> Int(std::string_view text);
/// A finite number, which may have an exponent, and commas between the digits before its point.
std::optional<float> Float(std::string_view text);
std::optional<double> Double(std::string_view text);

} // namespace Parse

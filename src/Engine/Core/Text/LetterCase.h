#pragma once

#include <algorithm>
#include <string_view>

/// For names and ids: only A to Z have a case, whatever the locale.
namespace LetterCase {

constexpr char Lower(char letter)
{
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

/// Whether the two differ in nothing but case.
constexpr bool Equal(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

} // namespace LetterCase

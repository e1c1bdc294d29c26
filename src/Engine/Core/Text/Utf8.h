#pragma once

#include <string_view>

/// Steps through text by whole characters. A byte that is not valid UTF-8 counts as one replacement character.
namespace Utf8 {

inline constexpr char32_t Replacement = 0xFFFD;

struct Character {
    char32_t code = 0;
    /// In bytes.
    std::size_t length = 0;
};

/// The character that the text starts with; of length 0 when it is empty.
Character First(std::string_view text);

/// Where the last character starts; 0 when the text is empty.
std::size_t LastOffset(std::string_view text);

} // namespace Utf8

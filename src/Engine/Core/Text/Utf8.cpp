/*
 * Decodes one character at a time, and finds the last by stepping from the start.
 */
#include "Engine/Core/Text/Utf8.h"

#include <array>
#include <bit>

namespace Utf8 {

Character First(std::string_view text)
{
    constexpr Character invalid{Replacement, 1};
    // Indexed by length in bytes; a smaller code was written longer than it need be and is
    // refused.
    constexpr std::array<char32_t, 5> smallestOfLength{0, 0, 0x80, 0x800, 0x10000};
    if (text.empty())
        return {};

    const auto lead = static_cast<unsigned char>(text.front());
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0)
        return {lead, 1};
    // A single leading one marks a continuation byte, which cannot start a character.
    if (length == 1 || length >= smallestOfLength.size() || length > text.size())
        return invalid;

    // Keeps the lead's payload: E2 82 AC has length 3, starts from 2 and ends as 0x20AC.
    char32_t code = lead & (0x7Fu >> length);
    for (const char next : text.substr(1, length - 1)) {
        const auto byte = static_cast<unsigned char>(next);
        if (std::countl_one(byte) != 1)
            return invalid;
        code = (code << 6) | (byte & 0x3Fu);
    }
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < smallestOfLength[length] || code > 0x10FFFF || isSurrogate ? invalid : Character{code, length};
}

std::size_t LastOffset(std::string_view text)
{
    std::size_t last = 0;
    // First returns a length of at least 1 for text that is not empty, so this ends.
    for (std::size_t offset = 0; offset < text.size(); offset += First(text.substr(offset)).length)
        last = offset;
    return last;
}

} // namespace Utf8

#include "Engine/Core/Text/JsonDocument.h"

#include <fmt/core.h>

namespace {

// Copying and printing a value recurse, so a deeper one could overflow the stack.
constexpr int MaxDepth = 128;

/// Without the library's "[json.exception.parse_error.101] ".
std::string Reason(const JsonValue::exception& error)
{
    const std::string_view message = error.what();
    return std::string(message.substr(message.find(' ') + 1));
}

} // namespace

JsonValue ParseJson(std::string_view text)
{
    // The library would take it for the end of the text and ignore the rest.
    if (const std::size_t zero = text.find('\0'); zero != std::string_view::npos)
        throw std::invalid_argument(fmt::format("a zero byte at offset {}", zero));

    const auto limitDepth = [](int depth, JsonValue::parse_event_t, JsonValue&) {
        if (depth > MaxDepth)
            throw std::invalid_argument(fmt::format("nested more than {} deep", MaxDepth));
        return true;
    };
    try {
        return JsonValue::parse(text, limitDepth);
    } catch (const JsonValue::exception& error) {
        throw std::invalid_argument(Reason(error));
    }
}

std::string ToJsonText(const JsonValue& value)
{
    return value.dump(-1, ' ', false, JsonValue::error_handler_t::replace);
}

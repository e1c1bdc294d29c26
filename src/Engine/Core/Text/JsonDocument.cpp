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

void RequireShallow(int depth)
{
    if (depth > MaxDepth)
        throw std::invalid_argument(fmt::format("nested more than {} deep", MaxDepth));
}

/// Builds the value for the binary reader, which has no callback to limit its depth with.
class ShallowBuilder : public nlohmann::detail::json_sax_dom_parser<JsonValue> {
public:
    using json_sax_dom_parser::json_sax_dom_parser;

    bool start_object(std::size_t size) { return Nest(1) && json_sax_dom_parser::start_object(size); }
    bool start_array(std::size_t size) { return Nest(1) && json_sax_dom_parser::start_array(size); }
    bool end_object() { return Nest(-1) && json_sax_dom_parser::end_object(); }
    bool end_array() { return Nest(-1) && json_sax_dom_parser::end_array(); }

private:
    bool Nest(int levels)
    {
        _depth += levels;
        RequireShallow(_depth);
        return true;
    }

    int _depth = 0;
};

} // namespace

JsonValue ParseJson(std::string_view text)
{
    // The library would take it for the end of the text and ignore the rest.
    if (const std::size_t zero = text.find('\0'); zero != std::string_view::npos)
        throw std::invalid_argument(fmt::format("a zero byte at offset {}", zero));

    const auto limitDepth = [](int depth, JsonValue::parse_event_t, JsonValue&) {
        RequireShallow(depth);
        return true;
    };
    try {
        return JsonValue::parse(text, limitDepth);
    } catch (const JsonValue::exception& error) {
        throw std::invalid_argument(Reason(error));
    }
}

JsonValue ParseMessagePack(std::string_view bytes)
{
    JsonValue value;
    ShallowBuilder builder(value);
    try {
        JsonValue::sax_parse(bytes, &builder, JsonValue::input_format_t::msgpack);
        return value;
    } catch (const JsonValue::exception& error) {
        throw std::invalid_argument(Reason(error));
    }
}

std::string ToJsonText(const JsonValue& value)
{
    return value.dump(-1, ' ', false, JsonValue::error_handler_t::replace);
}

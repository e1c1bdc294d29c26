#include "Engine/Core/Text/JsonDocument.h"

#include <fmt/core.h>

#include <vector>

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

/// Counts what a document holds as it is read, and refuses it as soon as it holds more than the most, before the
/// library has spent the time on the rest.
class Tally {
public:
    explicit Tally(std::size_t mostValues) : _mostValues(mostValues) {}

    void Value()
    {
        if (++_values > _mostValues)
            throw std::invalid_argument(fmt::format("it holds more than {} values", _mostValues));
    }

    void Open()
    {
        Value();
        _members.push_back(0);
    }

    void Close()
    {
        if (!_members.empty())
            _members.pop_back();
    }

    void Member()
    {
        if (!_members.empty() && ++_members.back() > JsonMostMembers)
            throw std::invalid_argument(fmt::format("an object holds more than {} members", JsonMostMembers));
    }

private:
    std::size_t _values = 0;
    /// Of each object or array open, which only an object's keys add to.
    std::vector<std::size_t> _members;
    std::size_t _mostValues;
};

/// Builds the value of either form. The library's own callback for text would serve to limit the depth, but it looks
/// back over the parent's members after each value, which makes a list of a hundred thousand take seconds.
class ShallowBuilder : public nlohmann::detail::json_sax_dom_parser<JsonValue> {
public:
    ShallowBuilder(JsonValue& value, std::size_t mostValues) : json_sax_dom_parser(value), _tally(mostValues) {}

    bool null() { return _tally.Value(), json_sax_dom_parser::null(); }
    bool boolean(bool value) { return _tally.Value(), json_sax_dom_parser::boolean(value); }
    bool number_integer(number_integer_t value) { return _tally.Value(), json_sax_dom_parser::number_integer(value); }
    bool number_unsigned(number_unsigned_t value)
    {
        return _tally.Value(), json_sax_dom_parser::number_unsigned(value);
    }
    bool number_float(number_float_t value, const string_t& text)
    {
        return _tally.Value(), json_sax_dom_parser::number_float(value, text);
    }
    bool string(string_t& value) { return _tally.Value(), json_sax_dom_parser::string(value); }
    bool binary(binary_t& value) { return _tally.Value(), json_sax_dom_parser::binary(value); }
    bool key(string_t& value) { return _tally.Member(), json_sax_dom_parser::key(value); }

    bool start_object(std::size_t size)
    {
        _tally.Open();
        return Nest(1) && json_sax_dom_parser::start_object(size);
    }
    bool start_array(std::size_t size)
    {
        _tally.Open();
        return Nest(1) && json_sax_dom_parser::start_array(size);
    }
    bool end_object() { return _tally.Close(), Nest(-1) && json_sax_dom_parser::end_object(); }
    bool end_array() { return _tally.Close(), Nest(-1) && json_sax_dom_parser::end_array(); }

private:
    bool Nest(int levels)
    {
        _depth += levels;
        RequireShallow(_depth);
        return true;
    }

    int _depth = 0;
    Tally _tally;
};

JsonValue Parse(std::string_view input, JsonValue::input_format_t format, std::size_t mostValues)
{
    JsonValue value;
    ShallowBuilder builder(value, mostValues);
    try {
        JsonValue::sax_parse(input, &builder, format);
        return value;
    } catch (const JsonValue::exception& error) {
        throw std::invalid_argument(Reason(error));
    }
}

} // namespace

JsonValue ParseJson(std::string_view text, std::size_t mostValues)
{
    // The library would take it for the end of the text and ignore the rest.
    if (const std::size_t zero = text.find('\0'); zero != std::string_view::npos)
        throw std::invalid_argument(fmt::format("a zero byte at offset {}", zero));
    return Parse(text, JsonValue::input_format_t::json, mostValues);
}

JsonValue ParseMessagePack(std::string_view bytes)
{
    return Parse(bytes, JsonValue::input_format_t::msgpack, JsonMostValues);
}

std::string ToJsonText(const JsonValue& value)
{
    return value.dump(-1, ' ', false, JsonValue::error_handler_t::replace);
}

/*
 * Appends a described value to one growing text, and drives a reader to bring such a text back
 * into a value. Writing recurses through the kinds of type, and each step relies on what the last
 * one left at the end of the shared text. Both ways of reading parse once and then read twice: a
 * pass with a null value finds the faults, and the second changes the value. The MessagePack pair
 * works on whole documents and needs no type.
 */
#include "Engine/Reflection/Json.h"

#include "Engine/Reflection/Copy.h"
#include "Engine/Reflection/JsonReader.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace {

using Kind = Type::Kind;

class Writer {
public:
    void Write(const Type& type, const void* value)
    {
        switch (type.kind) {
        case Kind::Bool: text += *static_cast<const bool*>(value) ? "true" : "false"; break;
        case Kind::Integer:
        case Kind::Enum: text += std::to_string(type.integer.get(value)); break;
        // Float and double stay apart because the shortest form depends on the type: 0.1f is
        // written as 0.1, but would become 0.10000000149011612 once widened to a double.
        case Kind::Float: WriteReal(*static_cast<const float*>(value)); break;
        case Kind::Double: WriteReal(*static_cast<const double*>(value)); break;
        case Kind::String: text += ToJsonText(*static_cast<const std::string*>(value)); break;
        case Kind::Reference: text += "null"; break;
        case Kind::Record:
            text += '{';
            WriteFields(type, value);
            text += '}';
            break;
        case Kind::List:
        case Kind::Map: WriteContainer(type, value); break;
        case Kind::Optional: WriteOptional(type, value); break;
        case Kind::Polymorphic: WritePolymorphic(type, value); break;
        }
    }

    std::string text;

private:
    /// JSON has no infinity and no not-a-number, and one of them must not make the whole file unreadable.
    template <class Real>
    void WriteReal(Real number)
    {
        constexpr Real Largest = std::numeric_limits<Real>::max();
        text += fmt::format("{}", std::isnan(number) ? 0 : std::clamp(number, -Largest, Largest));
    }

    void BeginItem()
    {
        // Only the first item after an opening bracket goes without a comma. A text value that
        // ends in a bracket is no trap, as its closing quote comes last. The text must not be
        // empty here, so callers open their bracket first.
        if (text.back() != '{' && text.back() != '[')
            text += ',';
    }

    void BeginMember(std::string_view name)
    {
        BeginItem();
        text += ToJsonText(std::string(name)) + ':';
    }

    void WriteFields(const Type& type, const void* record)
    {
        for (const Field& field : type.fields) {
            if (field.isTransient || !field.type->IsSaved())
                continue;
            BeginMember(field.name);
            Write(*field.type, field.In(record));
        }
    }

    void WriteContainer(const Type& type, const void* container)
    {
        const bool isMap = type.kind == Kind::Map;
        text += isMap ? '{' : '[';
        type.container.forEach(container, [&](std::string_view key, const void* element) {
            isMap ? BeginMember(key) : BeginItem();
            Write(*type.element, element);
        });
        text += isMap ? '}' : ']';
    }

    void WriteOptional(const Type& type, const void* optional)
    {
        // An unchanged length means that nothing was held, since every value writes at least one
        // character.
        const std::size_t length = text.size();
        type.container.forEach(optional, [&](std::string_view, const void* held) { Write(*type.element, held); });
        if (text.size() == length)
            text += "null";
    }

    void WritePolymorphic(const Type& type, const void* field)
    {
        const auto [recordType, record] = GetPolymorphic(type, field);
        if (!record) {
            text += "null";
            return;
        }
        // The type name leaves a quote at the end, so the first field gets its comma:
        // {"type":"Door","open":true}. The fields are those of the record's own type, not of the
        // declared one.
        text += "{\"type\":" + ToJsonText(recordType->name);
        WriteFields(*recordType, record);
        text += '}';
    }
};

} // namespace

std::string Json::Write(const Type& type, const void* value)
{
    Writer writer;
    writer.Write(type, value);
    return std::move(writer.text);
}

void Json::Overwrite(const Type& type, void* value, std::string_view text)
{
    const JsonValue json = ParseJson(text);
    JsonReader reader;
    try {
        reader.Read(type, nullptr, json);
    } catch (const std::invalid_argument& fault) {
        // An empty place is a fault at the top, where there is nothing to put before the message.
        if (reader.Place().empty())
            throw;
        throw std::invalid_argument(fmt::format("{}: {}", reader.Place(), fault.what()));
    }
    // A pass without faults leaves the reader's place empty again, so the same reader can serve
    // twice.
    reader.Read(type, value, json);
}

Json::Salvage Json::ReadSave(const Type& type, void* value, std::string_view text)
{
    const JsonValue json = ParseJson(text);
    // The first pass finds whether the file is a save at all, before anything is changed.
    Salvage found;
    JsonReader(found).Read(type, nullptr, json);
    // The notes of the first pass are dropped, or each loss would be listed twice.
    Salvage salvage;
    JsonReader(salvage).Read(type, value, json);
    return salvage;
}

std::string Json::ToBinary(std::string_view text)
{
    std::string bytes;
    JsonValue::to_msgpack(ParseJson(text), bytes);
    return bytes;
}

std::string Json::FromBinary(std::string_view bytes)
{
    return ToJsonText(ParseMessagePack(bytes));
}

/*
 * Walks a JSON document and a type side by side, storing what it reads or, with a null value, only
 * finding the faults. One recursive dispatch serves three modes: a resolver makes the reader
 * strict and lets it fill references, a salvage list makes it note faults and go on, and with
 * neither the first fault ends the reading. The place, the range and the most entries are shared
 * state that each field sets for everything below it and puts back afterwards. A fault that
 * escapes leaves them as they stood, which is how the caller learns the place.
 */
#include "Engine/Reflection/JsonReader.h"

#include "Engine/Reflection/Copy.h"
#include "Engine/Reflection/Json.h"
#include "Engine/Reflection/Limits.h"
#include "Engine/Reflection/Types.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using Kind = Type::Kind;

// T must be exactly the type that lies behind the pointer, as nothing checks the cast. A null
// pointer is the pass that only looks for faults.
template <class T>
void Store(void* value, T read)
{
    if (value)
        *static_cast<T*>(value) = std::move(read);
}

// Joins names with a bitwise or: "Read|Write" with the values 1 and 2 gives 3. Names must match
// exactly, so a space beside the bar belongs to the name and is a fault, and a bar at the end asks
// for an enumerator with an empty name.
std::int64_t ReadEnumerators(const Type& type, std::string_view names)
{
    const std::size_t bar = names.find('|');
    const std::string_view name = names.substr(0, bar);
    const auto found = std::ranges::find(type.enumerators, name, &Type::Enumerator::name);
    if (found == type.enumerators.end())
        throw std::invalid_argument(fmt::format("{} has no value \"{}\"", type.name, name));
    return found->value | (bar == std::string_view::npos ? 0 : ReadEnumerators(type, names.substr(bar + 1)));
}

/// Whether that kind of JSON could be a value of the type, which is how a record's shorthand is chosen.
bool CouldHold(const Type& type, const JsonValue& json)
{
    switch (type.kind) {
    case Kind::Bool: return json.is_boolean();
    case Kind::Integer:
    case Kind::Float:
    case Kind::Double: return json.is_number();
    case Kind::String:
    case Kind::Enum:
    case Kind::Reference: return json.is_string();
    case Kind::List: return json.is_array();
    // The remaining kinds match only through a shorthand of their own. No case accepts a JSON
    // object, so a record given as an object is always read member by member.
    default: return std::ranges::any_of(type.shorthands, [&](const auto& s) { return CouldHold(*s.form, json); });
    }
}

bool IsReadFromSaves(const Field& field)
{
    return field.type->IsSaved() && !field.attributes.Find<Json::WriteOnly>();
}

/// A shorthand fills the record's fields in one go, past the ranges that they would meet one by one.
void ExpectFieldsInRange(const Type& type, const void* record)
{
    // Runs after the conversion, on the finished record, because the form that was read has fields
    // of its own and knows nothing of these ranges.
    for (const Field& field : type.fields) {
        const Range* range = Limits::RangeOf(field);
        if (!range || field.isTransient)
            continue;
        if (const std::optional<double> outside = range->FirstOutside(*field.type, field.In(record)))
            throw std::invalid_argument(
                fmt::format("its {} must be a number {}, not {}", field.name, range->Describe(), *outside));
    }
}

} // namespace

void JsonReader::Read(const Type& type, void* value, const JsonValue& json)
{
    switch (type.kind) {
    case Kind::Bool: return Store(value, ReadBool(json));
    case Kind::Integer:
    case Kind::Enum:
        // The number is read even without a value to set, so that the first pass meets the same
        // faults as the second.
        if (const std::int64_t number = ReadInteger(type, json); value)
            type.integer.set(value, number);
        if (type.kind == Kind::Integer)
            ExpectInRange(json);
        return;
    // The number is stored before its range is checked, so a caller that must change nothing on a
    // fault needs a pass with a null value first.
    case Kind::Float: Store(value, ReadFloat(json)); return ExpectInRange(json);
    case Kind::Double:
        Expect(json.is_number(), "a number", json);
        Store(value, json.get<double>());
        return ExpectInRange(json);
    case Kind::String: Expect(json.is_string(), "a text", json); return Store(value, json.get<std::string>());
    case Kind::Reference:
        // Without a resolver whatever stands here is passed over and the reference keeps what it
        // held. That covers the null that the writer puts in its place.
        if (IsContent())
            Store(value, json.is_null() ? OwnerId{} : _resolver(json, type.target).Id());
        return;
    case Kind::Record: return ReadRecord(type, value, json);
    case Kind::List:
    case Kind::Map:
    case Kind::Optional: return ReadContainer(type, value, json);
    case Kind::Polymorphic: return ReadPolymorphic(type, value, json);
    }
}

std::int64_t JsonReader::ReadInteger(const Type& type, const JsonValue& json)
{
    if (type.kind == Kind::Enum && json.is_string())
        return ReadEnumerators(type, json.get_ref<const std::string&>());

    // JSON has one kind of number, and 2.0 or 1e1 is as whole as 2 or 10, whatever program wrote it.
    Expect(json.is_number(), "a whole number", json);
    const auto lowest = static_cast<double>(type.integer.min);
    // Held exactly by a double, where the highest of 64 bits is not.
    const double pastHighest = static_cast<double>(type.integer.max) + 1;
    if (json.is_number_integer()) {
        // Whole numbers are compared as integers, since a double would round those near the ends
        // of 64 bits. The parser keeps numbers from zero up as unsigned, so a signed one is
        // negative and can only be too low.
        const bool fits = json.is_number_unsigned()
                              ? json.get<std::uint64_t>() <= static_cast<std::uint64_t>(type.integer.max)
                              : json.get<std::int64_t>() >= type.integer.min;
        if (fits)
            return json.get<std::int64_t>();
    } else {
        const double number = json.get<double>();
        // A fraction such as 2.5 is a fault even when salvaging: it is lost, not rounded. A huge
        // whole number such as 1e300 passes here and is left to the range.
        Expect(std::trunc(number) == number, "a whole number", json);
        if (number >= lowest && number < pastHighest)
            return static_cast<std::int64_t>(number);
    }
    // An enumeration has no nearest value.
    Expect(type.kind == Kind::Integer, "a number in range", json);
    const double nearest = BringWithin(json.get<double>(), lowest, static_cast<double>(type.integer.max), json);
    // For 64 bits the highest value becomes 2^63 as a double, one more than the integer holds, and
    // casting that back would be undefined. The limit itself is returned instead.
    if (nearest >= pastHighest)
        return type.integer.max;
    return nearest <= lowest ? type.integer.min : static_cast<std::int64_t>(nearest);
}

// Only a salvaging reader takes 1 and 0, and it notes nothing for them. Any other number, such as
// 2, is a fault there too.
bool JsonReader::ReadBool(const JsonValue& json) const
{
    // A program that knows no true or false writes 1 or 0 for them, and a save is kept whole for it.
    if (_salvage && json.is_number() && (json.get<double>() == 0 || json.get<double>() == 1))
        return json.get<double>() == 1;
    Expect(json.is_boolean(), "true or false", json);
    return json.get<bool>();
}

float JsonReader::ReadFloat(const JsonValue& json)
{
    // The shortest spelling of the largest float lies a little above it, and rounds down to it.
    constexpr double Largest = std::numeric_limits<float>::max();
    // The writer spells the largest float as 3.4028235e+38. Comparing with that spelling lets it
    // come back without being noted as clamped.
    constexpr double LargestSpelling = 3.4028235e38;
    Expect(json.is_number(), "a number", json);
    double number = json.get<double>();
    if (std::abs(number) > LargestSpelling)
        number = BringWithin(number, -Largest, Largest, json);
    // The clamp takes off the small excess that the spelling allows, so that the cast never gets a
    // number beyond a float.
    return static_cast<float>(std::clamp(number, -Largest, Largest));
}

double JsonReader::BringWithin(double number, double lowest, double highest, const JsonValue& json)
{
    if (!_salvage)
        Expect(false, "a number in range", json);
    // The field's range narrows the limits of the type. With a range of 1 to 1000 on a type that
    // holds 0 to 255, a 300 becomes 255 and not 1000.
    const Range within = _range ? _range->Within(lowest, highest) : Range{lowest, highest};
    const double nearest = std::clamp(number, within.min, within.max);
    _salvage->clamped.push_back(
        fmt::format("{}: {} lies beyond what it can hold, and is brought to {}", _place, ToJsonText(json), nearest));
    return nearest;
}

void JsonReader::ReadFields(const Type& type, void* value, const JsonValue& json,
                            std::initializer_list<std::string_view> otherMembers)
{
    Expect(json.is_object(), "an object", json);
    // The loop follows the members of the file and not the fields of the type, so a field that the
    // file leaves out keeps its value.
    for (const auto& [name, member] : json.get_ref<const JsonValue::object_t&>()) {
        if (std::ranges::count(otherMembers, name) > 0)
            continue;
        const Field* field = type.FindField(name);
        // Transient and write-only fields are passed over in a save like unknown members. For
        // content a transient field counts as unknown and is a fault, while a write-only one is
        // read.
        if (field && !field->isTransient && (IsContent() || IsReadFromSaves(*field)))
            ReadField(*field, value, name, member);
        else if (IsContent())
            throw std::invalid_argument(fmt::format("{} has no field \"{}\"", type.name, name));
    }
}

void JsonReader::ReadField(const Field& field, void* record, std::string_view name, const JsonValue& json)
{
    void* value = record ? field.In(record) : nullptr;
    const bool canBeEmpty = field.type->kind == Kind::List || field.type->kind == Kind::Map;
    // Without the attribute a null goes on to the container and fails there as no list or no
    // object.
    if (json.is_null() && canBeEmpty && field.attributes.Find<Json::NullIsEmpty>()) {
        if (value)
            field.type->container.clear(value);
        return;
    }
    // A field inside one with a range keeps that range unless it has its own.
    const Range* outer = _range;
    if (const Range* own = Limits::RangeOf(field))
        _range = own;
    // Unlike the range, this is not inherited: a field without its own most gets the default,
    // whatever the field around it allows.
    const std::size_t outerMost = std::exchange(_mostItems, Limits::MostItemsOf(field));
    // The first step of a place has no dot, so a field within a field reads as "player.health".
    ReadPart(_place.empty() ? name : fmt::format(".{}", name), *field.type, value, json);
    // A salvaging reader gets here after a fault as well, since the part swallowed it, and the
    // next field must not be read under this one's limits.
    _range = outer;
    _mostItems = outerMost;
}

void JsonReader::ExpectInRange(const JsonValue& number) const
{
    // Saves are not refused for a number out of range: each brings its own back into range after loading.
    if (_range && IsContent())
        Expect(_range->Holds(number.get<double>()), "a number " + _range->Describe(), number);
}

const Type& JsonReader::ReadClass(const Type& base, const JsonValue& json)
{
    // The order matters: asking a constant JSON value for a member is only allowed once it is
    // known to be an object that has it.
    Expect(json.is_object() && json.contains("type") && json["type"].is_string(), "an object with a \"type\"", json);
    const auto& name = json["type"].get_ref<const std::string&>();
    const Type* type = Types::Find(name);
    if (!type)
        throw std::invalid_argument(fmt::format("unknown type \"{}\"", name));
    if (!type->DerivesFrom(base) || type->isAbstract)
        throw std::invalid_argument(fmt::format("{} is not a kind of {} that can be created", name, base.name));
    return *type;
}

void JsonReader::Expect(bool condition, std::string_view expected, const JsonValue& found)
{
    if (condition)
        return;
    // Lists and objects are named by their kind alone, and other values are cut to 60 characters,
    // so that a fault stays short whatever the file holds.
    const std::string shown = found.is_structured() ? fmt::format("an {}", found.type_name()) : ToJsonText(found);
    throw std::invalid_argument(fmt::format("expected {}, found {:.60}", expected, shown));
}

void JsonReader::ReadAt(std::string_view step, const Type& type, void* value, const JsonValue& json)
{
    // A fault leaves the step on, so that the place is the fault's.
    const std::size_t length = _place.size();
    _place += step;
    Read(type, value, json);
    // Reached only without a fault. A guard that shortened the place on every way out would wipe
    // it before the handler could report it.
    _place.resize(length);
}

void JsonReader::ReadPart(std::string_view step, const Type& type, void* value, const JsonValue& json)
{
    if (!_salvage)
        return ReadAt(step, type, value, json);
    const std::size_t length = _place.size();
    try {
        ReadAt(step, type, value, json);
    } catch (const std::invalid_argument& fault) {
        // The note is made before the place is cut back, while it still leads to the fault, as in
        // "items[2]: expected a number, found true". The innermost part catches first, so its
        // neighbours are still read.
        _salvage->lost.push_back(fmt::format("{}: {}", _place, fault.what()));
        _place.resize(length);
    }
}

void JsonReader::ReadRecord(const Type& type, void* value, const JsonValue& json)
{
    // The first shorthand that fits is taken, so their order decides between two that accept the
    // same kind of JSON.
    const auto shorthand = std::ranges::find_if(type.shorthands, [&](auto& s) { return CouldHold(*s.form, json); });
    if (shorthand == type.shorthands.end()) {
        ReadFields(type, value, json);
    } else {
        const Value form = shorthand->form->NewValue();
        Read(*form.type, form.data.get(), json);
        // Without a value the conversion still needs somewhere to write, so that the first pass
        // finds its faults too.
        const Value spare = value ? Value{} : type.NewValue();
        shorthand->convert(value ? value : spare.data.get(), form.data.get());
        if (IsContent())
            ExpectFieldsInRange(type, value ? value : spare.data.get());
    }
    if (value && IsContent())
        type.Check(value);
}

void JsonReader::ReadContainer(const Type& type, void* value, const JsonValue& json)
{
    // Both kinds are checked before the container is cleared, so that JSON of the wrong kind costs
    // a salvaged field nothing of what it held.
    Expect(type.kind != Kind::List || json.is_array(), "a list", json);
    Expect(type.kind != Kind::Map || json.is_object(), "an object", json);
    if (value)
        type.container.clear(value);

    const auto add = [&](std::string_view key) { return value ? type.container.add(value, key) : nullptr; };
    if (type.kind != Kind::Optional) {
        const std::size_t most = KeptOf(json);
        std::size_t count = 0;
        for (const auto& item : json.items()) {
            if (count++ == most)
                break;
            // The entry is added before it is read, so one that is lost stays in the list as it
            // was made, and later entries keep their index. For a list the key is the index as
            // text, giving a place such as "[2]".
            ReadPart("[" + item.key() + "]", *type.element, add(item.key()), item.value());
        }
    } else if (!json.is_null()) {
        Read(*type.element, add({}), json);
    }
}

std::size_t JsonReader::KeptOf(const JsonValue& list)
{
    // The result is a ceiling and not a count: a list of 3 under a most of 100 gives 100, and the
    // loop ends with the list.
    if (list.size() <= _mostItems)
        return _mostItems;
    // Refused before any entry is read, so that a list of a million takes no longer than one of a few.
    if (!_salvage)
        throw std::invalid_argument(fmt::format("holds {} entries, and may hold at most {}", list.size(), _mostItems));
    // The entries past the most are gone once the save is written again, so the file is kept aside as for any value
    // lost.
    _salvage->lost.push_back(
        fmt::format("{}: holds {} entries, and only the first {} are kept", _place, list.size(), _mostItems));
    return _mostItems;
}

void JsonReader::ReadPolymorphic(const Type& type, void* value, const JsonValue& json)
{
    // The object is built apart and put in place at the end, so a fault on the way leaves the
    // field with the one it had. Members that the file leaves out take the values of a new record,
    // not of the old object. A null leaves this empty, which empties the field.
    Value record;
    if (!json.is_null()) {
        // The record is made even without a value to fill, so that its fields and its check are
        // tried in the first pass too.
        record = ReadClass(*type.element, json).NewValue();
        ReadFields(*record.type, record.data.get(), json, {"type"});
        if (IsContent())
            record.type->Check(record.data.get());
    }
    if (value)
        SetPolymorphic(type, value, record);
}

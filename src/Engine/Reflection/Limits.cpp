/*
 * Answers what a field's attributes demand: the range of its numbers, the most entries of its
 * lists, and whether it may stay empty. Some functions give the reader its limits, some test a
 * finished record, and others test the declarations themselves and need no value. The tests return
 * the first fault as a text or an optional, empty when there is none, and only the check of
 * required fields throws. They walk types by recursion, and each decides for itself how far it
 * goes into records and containers.
 */
#include "Engine/Reflection/Limits.h"

#include "Engine/Core/Text/JsonDocument.h"
#include "Engine/Reflection/Types.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

using Kind = Type::Kind;

bool IsSet(const void* reference)
{
    // An id alone is not enough: it counts as set only while the lookup finds an owner for it.
    return Owner::Find(*static_cast<const OwnerId*>(reference)) != nullptr;
}

// A type that is neither a reference nor polymorphic must be a list, a map or an optional, because
// the rest is asked through its container functions.
bool IsEmpty(const Type& type, const void* value)
{
    if (type.kind == Kind::Reference)
        return !IsSet(value);
    if (type.kind == Kind::Polymorphic)
        return type.polymorphic.get(value).second == nullptr;
    bool empty = true;
    type.container.forEach(value, [&](std::string_view, const void*) { empty = false; });
    return empty;
}

/// The first reference of a list or map that is not set, as "[2]" or "[\"key\"]"; empty when there is none.
std::string UnsetEntry(const Type& type, const void* value)
{
    if (type.kind != Kind::List && type.kind != Kind::Map)
        return {};
    if (type.element->kind != Kind::Reference)
        return {};
    std::string unset;
    int count = 0;
    type.container.forEach(value, [&](std::string_view key, const void* element) {
        // The visit cannot be stopped early, so the test for an empty text keeps the first find.
        // Of three entries with the last two unset, the result is "[1]".
        if (unset.empty() && !IsSet(element))
            unset = type.kind == Kind::Map ? fmt::format("[\"{}\"]", key) : fmt::format("[{}]", count);
        ++count;
    });
    return unset;
}

/// Why a value that the field declares required, or whose entries must be set, is not there; empty when it is.
std::string MissingFrom(const Field& field, const void* value)
{
    const Type& type = *field.type;
    // Required concerns the field as a whole. The entries are tested below in either case, so an
    // optional list may be empty but may not hold an unset reference.
    if (field.attributes.Find<Required>() && IsEmpty(type, value)) {
        const bool isWhole = type.kind == Kind::List || type.kind == Kind::Map;
        return field.name + (isWhole ? " must not be empty" : " must be set");
    }
    if (const std::string entry = UnsetEntry(type, value); !entry.empty())
        return fmt::format("{}{} must be set", field.name, entry);
    return {};
}

bool HoldsReferences(const Type& type)
{
    switch (type.kind) {
    case Kind::Reference:
    case Kind::Polymorphic: return true;
    case Kind::List:
    case Kind::Map:
    case Kind::Optional: return HoldsReferences(*type.element);
    // A record answers no even with references inside. One that is a field itself is entered by
    // the search for missing values instead.
    default: return false;
    }
}

bool IsNumber(const Type& type)
{
    return type.kind == Kind::Integer || type.kind == Kind::Float || type.kind == Kind::Double;
}

/// A vector, a quaternion, a colour: a record of numbers alone, which the field that holds it gives a meaning.
bool IsNumberRecord(const Type& type)
{
    // The test for no fields is needed because all_of is true of an empty list, which would make
    // an empty record a number.
    return type.kind == Kind::Record && !type.fields.empty() &&
           std::ranges::all_of(type.fields, [](const Field& field) { return IsNumber(*field.type); });
}

/// Whether the value holds numbers that its own field must give a range for.
bool NeedsRange(const Type& type)
{
    if (IsNumber(type))
        return true;
    // A type that brings its own range needs none from the field. This has to be asked here, as
    // the range lookup sees only the type of the field and not that of a list's entries.
    if (IsNumberRecord(type))
        return !type.attributes.Find<Range>();
    const bool isContainer = type.kind == Kind::List || type.kind == Kind::Map || type.kind == Kind::Optional;
    return isContainer && NeedsRange(*type.element);
}

/// `isValue` when the type is that of a field or an entry, where a record of numbers alone is a number to the field.
void CollectRecords(const Type& type, std::vector<const Type*>& found, bool isValue)
{
    // The list of finds also marks what has been visited, which ends the walk for records that
    // contain each other.
    if (std::ranges::count(found, &type) > 0)
        return;
    switch (type.kind) {
    case Kind::Record:
        if (isValue && IsNumberRecord(type))
            return;
        // Added before its base and fields are walked, so that a way back to this record finds it
        // already there.
        found.push_back(&type);
        // A base that is not registered itself, such as a template, is reached only from here.
        if (type.base)
            CollectRecords(*type.base, found, false);
        for (const Field& field : type.fields)
            CollectRecords(*field.type, found, true);
        break;
    case Kind::List:
    case Kind::Map:
    case Kind::Optional: CollectRecords(*type.element, found, true); break;
    case Kind::Polymorphic:
        // The field may hold the declared class or one derived from it, so the subclasses are
        // walked as well. None of them is passed over as a mere number.
        CollectRecords(*type.element, found, false);
        for (const Type* subclass : Types::DerivedFrom(*type.element))
            CollectRecords(*subclass, found, false);
        break;
    default: break;
    }
}

} // namespace

Range Range::Within(double lowest, double highest) const
{
    Range narrower = *this;
    // The higher of the two lower bounds wins. A range above -1 and at most 1000, within 0 to 255,
    // becomes 0 to 255, and the new lower end is a value that can be held, so it is no longer
    // excluded.
    if (lowest >= min) {
        narrower.min = lowest;
        narrower.excludesMin = false;
    }
    narrower.max = std::min(max, highest);
    return narrower;
}

std::string Range::Describe() const
{
    // The open ends are sorted out first, so that the bound that stands for none is never printed.
    // The words continue "a number", as in "a number above 0 and at most 1".
    if (min == -Unbounded && max == Unbounded)
        return "of any size";
    if (max == Unbounded)
        return fmt::format("{} {}", excludesMin ? "above" : "at least", min);
    if (min == -Unbounded)
        return fmt::format("at most {}", max);
    return fmt::format("{} {} {} {}", excludesMin ? "above" : "from", min, excludesMin ? "and at most" : "to", max);
}

std::optional<double> Range::FirstOutside(const Type& type, const void* value) const
{
    std::optional<double> outside;
    // Keeps the first number outside, since a container visit goes on to its end.
    const auto number = [&](double each) {
        if (!outside && !Holds(each))
            outside = each;
    };
    switch (type.kind) {
    case Kind::Integer: number(static_cast<double>(type.integer.get(value))); break;
    case Kind::Float: number(*static_cast<const float*>(value)); break;
    case Kind::Double: number(*static_cast<const double*>(value)); break;
    case Kind::Record:
        // Nested numbers are held to this range and not to any that their own fields declare.
        for (const Field& field : type.fields) {
            if (!outside && !field.isTransient)
                outside = FirstOutside(*field.type, field.In(value));
        }
        break;
    case Kind::List:
    case Kind::Map:
    case Kind::Optional:
        type.container.forEach(value, [&](std::string_view, const void* element) {
            if (!outside)
                outside = FirstOutside(*type.element, element);
        });
        break;
    default: break;
    }
    return outside;
}

const Range* Limits::RangeOf(const Field& field)
{
    // The field's own range replaces that of its type, and the two are not combined. The result is
    // null when neither has one.
    const Range* own = field.attributes.Find<Range>();
    return own ? own : field.type->attributes.Find<Range>();
}

// The message is built before the name is moved away, because a base class is initialised before
// the members.
Limits::FieldFault::FieldFault(std::string fieldName, std::string_view fault)
    : std::invalid_argument(fmt::format("{} {}", fieldName, fault)), field(std::move(fieldName))
{}

std::optional<Limits::Missing> Limits::FindMissing(const Type& type, const void* record)
{
    for (const Field& field : type.fields) {
        if (field.isTransient)
            continue;
        // A record that the file leaves out keeps what it was made with, which must hold what it requires too.
        if (field.type->kind == Kind::Record && !IsNumberRecord(*field.type)) {
            // The result points at the outer field, while the message carries the whole path, as
            // in "door.target must be set".
            if (const std::optional<Missing> inner = FindMissing(*field.type, field.In(record)))
                return Limits::Missing{&field, fmt::format("{}.{}", field.name, inner->message)};
            continue;
        }
        // Plain numbers and texts stop here, as the emptiness test has no answer for them.
        if (!HoldsReferences(*field.type) && !field.attributes.Find<Required>())
            continue;
        if (std::string missing = MissingFrom(field, field.In(record)); !missing.empty())
            return Limits::Missing{&field, std::move(missing)};
    }
    return std::nullopt;
}

void Limits::CheckRequired(const Type& type, const void* record)
{
    if (const std::optional<Missing> missing = FindMissing(type, record))
        throw std::invalid_argument(missing->message);
}

std::string Limits::FindUndeclared(const Field& field)
{
    // Transient fields are passed over, as the reader never fills them from a file.
    if (field.isTransient)
        return {};
    const Type& type = *field.type;
    const bool isContainer = type.kind == Kind::List || type.kind == Kind::Map || type.kind == Kind::Optional;
    const bool mayBeEmpty = isContainer || type.kind == Kind::Reference || type.kind == Kind::Polymorphic;
    if (mayBeEmpty && !field.attributes.Find<Required>() && !field.attributes.Find<Optional>())
        return fmt::format("{} says neither Required nor Optional", field.name);
    // Reached only once the field has said whether it may be empty, so a list of numbers that
    // declares nothing takes two rounds to put right.
    if (NeedsRange(type) && !RangeOf(field))
        return fmt::format("{} holds numbers, but gives no Range", field.name);
    return {};
}

std::vector<const Type*> Limits::RecordsWithin(const Type& type)
{
    std::vector<const Type*> found;
    // The type itself is asked about as no value, so it is listed even when it is a record of
    // numbers alone.
    CollectRecords(type, found, false);
    return found;
}

// How many entries a list may hold ----------------------------------------------------------------------------------

std::size_t Limits::MostItemsOf(const Field& field)
{
    // Only the field is asked, unlike for a range, where its type can answer too.
    const MostItems* own = field.attributes.Find<MostItems>();
    return own ? own->count : MostItems::Default;
}

std::string Limits::FindUnfillableMost(const Field& field)
{
    const Type* type = field.type;
    // Reading an optional passes the field's most on to the list inside it, so the list is what
    // counts here.
    while (type->kind == Kind::Optional)
        type = type->element;
    if (type->kind != Kind::List && type->kind != Kind::Map)
        return {};
    const std::size_t most = MostItemsOf(field);
    const std::size_t fillable = type->kind == Kind::Map ? JsonMostMembers : JsonMostValues;
    if (most == 0)
        return fmt::format("{} may hold at most 0 entries, so it could never hold any", field.name);
    // A most equal to what a file can give passes. A field without its own is tested with the
    // default.
    if (most > fillable)
        return fmt::format("{} may hold {} entries, and a file can give it at most {}", field.name, most, fillable);
    return {};
}

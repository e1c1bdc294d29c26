#include "Engine/Reflection/Limits.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

using Kind = Type::Kind;

bool IsSet(const void* reference)
{
    return Owner::Find(*static_cast<const OwnerId*>(reference)) != nullptr;
}

/// Why a required value is not there, or nothing when it is.
std::string MissingFrom(const Field& field, const void* value)
{
    const Type& type = *field.type;
    if (type.kind == Kind::Reference)
        return IsSet(value) ? "" : fmt::format("{} must be set", field.name);
    if (!type.container.forEach)
        return {};

    std::string missing;
    int count = 0;
    type.container.forEach(value, [&](std::string_view key, const void* element) {
        if (missing.empty() && type.element->kind == Kind::Reference && !IsSet(element)) {
            const std::string label = type.kind == Kind::Map    ? fmt::format("[\"{}\"]", key)
                                      : type.kind == Kind::List ? fmt::format("[{}]", count)
                                                                : "";
            missing = fmt::format("{}{} must be set", field.name, label);
        }
        ++count;
    });
    if (count == 0)
        return field.name + (type.kind == Kind::Optional ? " must be set" : " must not be empty");
    return missing;
}

} // namespace

Range Range::Within(double lowest, double highest) const
{
    Range narrower = *this;
    if (lowest >= min) {
        narrower.min = lowest;
        narrower.excludesMin = false;
    }
    narrower.max = std::min(max, highest);
    return narrower;
}

std::string Range::Describe() const
{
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
    const auto number = [&](double each) {
        if (!outside && !Holds(each))
            outside = each;
    };
    switch (type.kind) {
    case Kind::Integer: number(static_cast<double>(type.integer.get(value))); break;
    case Kind::Float: number(*static_cast<const float*>(value)); break;
    case Kind::Double: number(*static_cast<const double*>(value)); break;
    case Kind::Record:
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

std::optional<Limits::Missing> Limits::FindMissing(const Type& type, const void* record)
{
    for (const Field& field : type.fields) {
        if (!field.attributes.Find<Required>())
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

#pragma once

#include "Engine/Reflection/Type.h"

#include <limits>
#include <optional>

/// The numbers that a field or a parameter may hold, declared once beside it so that the content loader, saves and
/// the inspector all refuse the same ones: `.With(Range{1, 500})`, `.With(Range::AtLeast(0))`. On a vector, a list
/// or a record it holds for every number inside.
struct Range {
    static constexpr double Unbounded = std::numeric_limits<double>::infinity();

    double min = -Unbounded;
    double max = Unbounded;
    /// Whether `min` itself is left out, for a rate or a speed that something is divided by.
    bool excludesMin = false;

    static constexpr Range AtLeast(double lowest) { return {lowest}; }
    static constexpr Range Above(double lowest) { return {lowest, Unbounded, true}; }

    bool Holds(double number) const { return (excludesMin ? number > min : number >= min) && number <= max; }
    /// The narrower of the two; an integer type's own range, for instance.
    Range Within(double lowest, double highest) const;
    /// "from 1 to 500", "at least 0", "above 0".
    std::string Describe() const;

    /// The first number in a value of that type that lies outside.
    std::optional<double> FirstOutside(const Type& type, const void* value) const;
};

/// Marks a reference that must be set, or a list or map that must not be empty and whose every reference is set:
/// `.With(Required{})`. Content that leaves it so is refused where it is read, naming the field.
struct Required {};

namespace Limits {

struct Missing {
    const Field* field = nullptr;
    /// "_pathway must be set", "Arenas must not be empty".
    std::string message;
};

/// The first required field of the record that is unset or empty.
std::optional<Missing> FindMissing(const Type& type, const void* record);

/// Throws `std::invalid_argument` saying what `FindMissing` finds.
void CheckRequired(const Type& type, const void* record);

} // namespace Limits

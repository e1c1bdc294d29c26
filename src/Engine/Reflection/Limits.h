#pragma once

#include "Engine/Reflection/Type.h"

#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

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

/// Ranges that most numbers take, in one word: `.With(Ranges::Duration)`. A number that none of them fits is given a
/// range of its own, named for what it means, beside the field.
namespace Ranges {

/// Every finite number does no harm here, such as a colour's channel, an Euler angle or an offset that only moves a
/// picture. Saying so is still a declaration: it tells the reader that someone looked.
inline constexpr Range Free{};
/// A share, a chance, a blend, a normalised place along something.
inline constexpr Range Fraction{0, 1};
/// Seconds: up to an hour, longer than anything in a level should wait.
inline constexpr Range Duration{0, 3600};
/// How many of something the game makes or holds at once: bullets, pooled objects, entries to draw.
inline constexpr Range Count{0, 1000};
/// A multiplier or a speed factor, which a time or a size is scaled by.
inline constexpr Range Rate{0, 100};
/// Metres along the ground, which a map spans a few tens of.
inline constexpr Range Distance{0, 1000};
/// A place in the world or on the screen, in metres or pixels.
inline constexpr Range Position{-10000, 10000};
/// Degrees of a turn, an aim or a spread.
inline constexpr Range Angle{-360, 360};
/// Each number of a direction, which is normalised where it is used: an axis, a way to bend or to throw.
inline constexpr Range Direction{-1, 1};

} // namespace Ranges

/// Marks a reference that must be set, a `std::shared_ptr` or `std::optional` that must hold a value, or a list or map
/// that must not be empty and whose every reference is set: `.With(Required{})`. Content that leaves it so is refused
/// where it is read, naming the field.
struct Required {};

/// Marks a reference, list, map, optional or shared pointer that content may leave unset or empty, because the code
/// that uses it copes with nothing, and a test shows it does: `.With(Optional{})`. A list or map of references may be
/// empty, but each reference that it holds must still be set.
struct Optional {};

namespace Limits {

struct Missing {
    const Field* field = nullptr;
    /// "_pathway must be set", "Arenas must not be empty".
    std::string message;
};

/// Thrown by a type's own check when the value of one field is what is wrong, so that content is refused where that
/// field was last written, which may be a file that overrides another: `throw Limits::FieldFault("_prefab", "must be
/// set when Enabled is on")`, whose message is "_prefab must be set when Enabled is on".
struct FieldFault : std::invalid_argument {
    FieldFault(std::string fieldName, std::string_view fault);
    std::string field;
};

/// The range that the field declares, or else that its type declares for all its uses; null when neither does.
const Range* RangeOf(const Field& field);

/// The first required field of the record that is unset or empty.
std::optional<Missing> FindMissing(const Type& type, const void* record);

/// Throws `std::invalid_argument` saying what `FindMissing` finds.
void CheckRequired(const Type& type, const void* record);

/// What a field fails to declare of what it may hold, or empty when it declares all: a reference, a list, a map, an
/// optional or a shared pointer says whether it is `Required` or `Optional`, and a field that holds numbers gives
/// their `Range`. A record holds its own declarations, but one of numbers alone, such as a vector or a colour, is a
/// number to the field that holds it, unless the record's type gives a range for all its uses.
std::string FindUndeclared(const Field& field);

/// The record types that a value of the type holds, at any depth, itself included; for a shared pointer, every
/// registered class that it may hold; and the bases of each. For a walk over all that content can build.
std::vector<const Type*> RecordsWithin(const Type& type);

} // namespace Limits

// How many entries a list may hold ----------------------------------------------------------------------------------

/// How many entries a list or a map may hold, declared beside it: `.With(MostItems{5000})`. Every list has one, since
/// one that declares none may hold `Default`: more than any of the game's own lists, and few enough that whatever walks
/// a list stays quick. The content loader refuses a longer list before it reads an entry, naming the field and the
/// count; a save keeps the first entries. It holds for every list inside the field, as a `Range` does for numbers.
struct MostItems {
    static constexpr std::size_t Default = 1000;

    std::size_t count = Default;
};

namespace Limits {

/// The most that the field declares, or else the default.
std::size_t MostItemsOf(const Field& field);

/// What is wrong with the most that a list or map field declares, or empty: one that no file could fill, since it lies
/// beyond what a JSON file may hold (`JsonMostValues`, `JsonMostMembers`), or one that holds nothing.
std::string FindUnfillableMost(const Field& field);

} // namespace Limits

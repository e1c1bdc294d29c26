#pragma once

#include "Engine/Reflection/Type.h"

#include <utility>

// An enumeration needs no description: the compiler spells out the enumerators among a template's arguments, and
// their names are read from that. It sees the values from -1 to 63, and the single bits above them.
namespace EnumNames {

inline constexpr std::size_t RunLength = 65;
inline constexpr std::size_t CandidateCount = RunLength + 25;

constexpr std::int64_t Candidate(std::size_t index)
{
    return index < RunLength ? std::int64_t(index) - 1 : std::int64_t{64} << (index - RunLength);
}

template <auto... Values>
const char* Spell()
{
    return __PRETTY_FUNCTION__;
}

template <class E, std::size_t... Indices>
const char* SpellCandidates(std::index_sequence<Indices...>)
{
    return Spell<static_cast<E>(Candidate(Indices))...>();
}

/// Fills in the enumerators of `type`, whose integer range is already known.
void Read(Type& type, std::string_view spelling);

} // namespace EnumNames

/// The enumerator's name, or the number when it has none.
std::string EnumName(const Type& type, std::int64_t value);

template <class E>
std::string EnumName(E value) requires std::is_enum_v<E>
{
    return EnumName(TypeOf<E>(), static_cast<std::int64_t>(value));
}

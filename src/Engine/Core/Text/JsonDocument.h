#pragma once

// Brings in the JSON library: for the engine's own .cpp files only.
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <string_view>

using JsonValue = nlohmann::ordered_json;

/// The most values that one document from outside may hold, at any depth, which keeps its reading quick and small
/// whatever a list of it declares: a million take a fraction of a second.
inline constexpr std::size_t JsonMostValues = 1'000'000;
/// The most members of one object. The library finds each among those before it to keep the order, so an object
/// takes time as the square of its members, and a million would take minutes.
inline constexpr std::size_t JsonMostMembers = 1000;

/// Parses text from outside. Throws `std::invalid_argument`, saying where, for text that is malformed, not UTF-8,
/// nested deeper than any real document or holding more than the most values or members. A kind of document that
/// is known to be smaller may give a lower most.
JsonValue ParseJson(std::string_view text, std::size_t mostValues = JsonMostValues);

/// The same for the binary form.
JsonValue ParseMessagePack(std::string_view bytes);

/// Compact text. Bytes that are not UTF-8 become the replacement character.
std::string ToJsonText(const JsonValue& value);

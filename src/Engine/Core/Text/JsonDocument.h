#pragma once

// Brings in the JSON library: for the engine's own .cpp files only.
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <string_view>

using JsonValue = nlohmann::ordered_json;

/// Parses text from outside. Throws `std::invalid_argument`, saying where, for text that is malformed, not UTF-8
/// or nested deeper than any real document.
JsonValue ParseJson(std::string_view text);

/// The same for the binary form.
JsonValue ParseMessagePack(std::string_view bytes);

/// Compact text. Bytes that are not UTF-8 become the replacement character.
std::string ToJsonText(const JsonValue& value);

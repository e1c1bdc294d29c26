#pragma once

#include "Engine/Core/Text/Format.h"

namespace PlinkardTools::Core::Extensions::StringX {

/// "1 234 567". A minus sign counts as a digit.
std::string SeparateThousands(std::int64_t value, std::string_view separator = " ");

/// The short form of any number, to two decimals at most.
std::string ToStringFormated(::Format::Argument value);

/// The short form of a number's text: "1234567" gives "1.23M", and ".5" gives "0,5". Further digits are dropped.
std::string Format(std::string_view number);

/// From 1 up: "K", "M", "B", "T", "Q", "KQ" and so on.
std::string GetSuffix(int numberOfThousands);

} // namespace PlinkardTools::Core::Extensions::StringX

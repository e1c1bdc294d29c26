/*
 * Gives the framework's version as one compile-time constant that all includers share.
 */
#pragma once

#include <string_view>

namespace PlinkardFramework::FrameworkVersion {

inline constexpr std::string_view VERSION = "3.4.1";

} // namespace PlinkardFramework::FrameworkVersion

#pragma once

#include <string_view>

// In a namespace of its own, so that it does not hide the engine's log from the rest of the toolkit.
namespace PlinkardTools::Core::Logging {

/// Where the toolkit's chatter goes. It writes nothing: what must be seen goes to the engine's log.
struct Log {
    static void Simple(std::string_view /*value*/) {}
    static void Warning(std::string_view /*value*/) {}
    static void Error(std::string_view /*value*/) {}
    static void Assert(bool /*value*/, std::string_view /*log*/) {}
};

} // namespace PlinkardTools::Core::Logging

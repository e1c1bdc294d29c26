#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"

#include <fmt/core.h>

#include <string>
#include <string_view>

enum class LogType { Error, Assert, Warning, Log, Exception };

struct LogEntry {
    LogType type = LogType::Log;
    std::string message;
    /// The path and class of the object that it is about, if any.
    std::string trace;

    bool IsFailure() const { return type != LogType::Log && type != LogType::Warning; }
};

/// The engine's log. Main thread only.
class Log {
public:
    static inline Event<const LogEntry&> Received;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogType::Log, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogType::Warning, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogType::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    static void Write(LogType type, std::string_view message, const Object* context = nullptr);

    /// Calls `work`, and logs an exception that escapes it. Returns whether none did.
    /// Engine systems call game code through this, so that one faulty callback costs nothing else its frame.
    template <class Work>
    static bool Guard(const Object* context, Work&& work)
    {
        try {
            work();
            return true;
        } catch (...) {
            WriteException(std::current_exception(), context);
            return false;
        }
    }

    static void WriteException(std::exception_ptr exception, const Object* context);

    /// Whether entries are also printed to standard error. On by default.
    static void SetPrinting(bool printing);
};

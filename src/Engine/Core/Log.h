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

    /// Calls game code for an engine system: a hook, a routine, a handler, a callback. An exception that escapes it
    /// ends the program (`Fault`). Returns whether none did.
    template <class Work>
    static bool Guard(const Object* context, Work&& work)
    {
        try {
            work();
            return true;
        } catch (...) {
            Fault(std::current_exception(), context);
            return false;
        }
    }

    /// Ends the program as failed (`Application::Fail`) for an exception that has escaped game code at `context`,
    /// since a broken object would throw again at every frame. The reason names the content file that the object
    /// came from, which is where the fault can be mended, then what was thrown and where: "Mobs/Walker.template.json:
    /// Missing reference: the Pawn was never set, at Level/Walker(Clone) (MobMovement)". `stage`, such as
    /// "Scenes/Boot cannot be started", comes after the file. The owner of a handler that throws, an event's or a
    /// callback's made with `Bind`, is blamed rather than whoever called it. Once the program has failed, and while it
    /// shuts down, the exception is only logged.
    static void Fault(std::exception_ptr exception, const Object* context, std::string_view stage = {});

    /// For the few places whose exceptions cannot end the program, such as a listener of the log itself.
    static void WriteException(std::exception_ptr exception, const Object* context);

    /// Whether entries are also printed to standard error. On by default.
    static void SetPrinting(bool printing);

private:
    friend class Application;

    /// The reason for which the program fails is logged but not printed, since the program prints it last.
    static void Write(LogEntry entry, bool isPrinted);
};

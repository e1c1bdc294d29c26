#include "Engine/Core/Log.h"

#include "Engine/Core/System/Application.h"
#include "Engine/Core/Text/TypeName.h"

#include <cstdio>

namespace {

bool isPrinting = true;
bool isNotifying = false;

const char* Prefix(LogType type)
{
    switch (type) {
    case LogType::Error: return "error: ";
    case LogType::Assert: return "assertion: ";
    case LogType::Warning: return "warning: ";
    case LogType::Exception: return "exception: ";
    case LogType::Log: break;
    }
    return "";
}

void Print(const LogEntry& entry)
{
    const std::string place = entry.trace.empty() ? "" : "\n    at " + entry.trace;
    std::fprintf(stderr, "%s%s%s\n", Prefix(entry.type), entry.message.c_str(), place.c_str());
}

std::string TraceOf(const Object* context)
{
    return context ? fmt::format("{} ({})", context->Path(), ShortTypeName(typeid(*context))) : std::string();
}

std::string WhatOf(std::exception_ptr exception)
{
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& known) {
        return known.what();
    } catch (...) {
        return "Unknown exception";
    }
}

/// The object whose code threw: the owner of the handler that the exception left, if it is one, or else the one that
/// the engine was calling.
const Object* Culprit(std::exception_ptr exception, const Object* context)
{
    const auto* handler = dynamic_cast<const Object*>(HandlerFaults::OwnerOf(exception));
    return handler ? handler : context;
}

} // namespace

void Log::Write(LogType type, std::string_view message, const Object* context)
{
    Write({type, std::string(message), TraceOf(context)}, true);
}

void Log::Write(LogEntry entry, bool isPrinted)
{
    if (isPrinting && isPrinted)
        Print(entry);

    // What a listener itself logs is only printed, or it would hear itself for ever.
    if (std::exchange(isNotifying, true))
        return;
    try {
        Received.Raise(entry);
    } catch (...) {
        WriteException(std::current_exception(), nullptr);
    }
    isNotifying = false;
}

void Log::Fault(std::exception_ptr exception, const Object* context, std::string_view stage)
{
    context = Culprit(exception, context);
    // The first fault is the cause, and what follows in the rest of its frame is only its echo. Nor can anything
    // that is thrown while the program shuts down change how it ends.
    if (!Application::Failure().empty() || Application::IsShuttingDown())
        return WriteException(exception, context);

    const std::string_view file = context ? context->ContentFile() : std::string_view();
    std::string message = WhatOf(exception);
    // A content fault names its own file first, and once is enough.
    const bool namesFile = file.empty() || message.starts_with(fmt::format("{}: ", file));
    if (!stage.empty())
        message = fmt::format("{}: {}", stage, message);
    if (!namesFile)
        message = fmt::format("{}: {}", file, message);
    LogEntry entry{LogType::Exception, std::move(message), TraceOf(context)};
    Application::Record(entry.trace.empty() ? entry.message : fmt::format("{}, at {}", entry.message, entry.trace));
    Write(std::move(entry), false);
}

void Log::WriteException(std::exception_ptr exception, const Object* context)
{
    Write(LogType::Exception, WhatOf(exception), context);
}

void Log::SetPrinting(bool printing)
{
    isPrinting = printing;
}

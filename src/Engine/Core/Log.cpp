#include "Engine/Core/Log.h"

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

} // namespace

void Log::Write(LogType type, std::string_view message, const Object* context)
{
    LogEntry entry{type, std::string(message), {}};
    if (context)
        entry.trace = fmt::format("{} ({})", context->Path(), ShortTypeName(typeid(*context)));
    if (isPrinting)
        Print(entry);

    // What a listener itself logs is only printed, or it would hear itself for ever.
    if (std::exchange(isNotifying, true))
        return;
    Guard(nullptr, [&] { Received.Raise(entry); });
    isNotifying = false;
}

void Log::WriteException(std::exception_ptr exception, const Object* context)
{
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& known) {
        Write(LogType::Exception, known.what(), context);
    } catch (...) {
        Write(LogType::Exception, "Unknown exception", context);
    }
}

void Log::SetPrinting(bool printing)
{
    isPrinting = printing;
}

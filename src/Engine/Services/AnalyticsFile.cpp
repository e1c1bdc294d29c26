#include "Engine/Services/AnalyticsFile.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/System/Application.h"
#include "Engine/Core/System/DateTime.h"
#include "Engine/Core/System/Files.h"
#include "Engine/Core/Text/Format.h"
#include "Engine/Core/Text/JsonDocument.h"

namespace {

const char* NameOf(AnalyticsEvent::Kind kind)
{
    switch (kind) {
    case AnalyticsEvent::Kind::Custom: return "custom";
    case AnalyticsEvent::Kind::LevelStart: return "levelStart";
    case AnalyticsEvent::Kind::LevelComplete: return "levelComplete";
    case AnalyticsEvent::Kind::LevelFail: return "levelFail";
    case AnalyticsEvent::Kind::Design: break;
    }
    return "design";
}

JsonValue ValueOf(const auto& value)
{
    return value;
}

/// By way of its digits, or 0.1f would be written as 0.10000000149011612.
JsonValue ValueOf(float value)
{
    const auto number = Parse::Double(fmt::format("{}", value));
    return number ? JsonValue(*number) : JsonValue();
}

std::string LineOf(const AnalyticsEvent& event)
{
    JsonValue fields = JsonValue::object();
    for (const AnalyticsField& field : event.fields)
        fields[field.key] = std::visit([](const auto& value) { return ValueOf(value); }, field.value);

    const JsonValue line{{"time", DateTime::UtcNow().ToString("yyyy-MM-ddTHH:mm:ssZ")},
                         {"kind", NameOf(event.kind)},
                         {"name", event.name},
                         {"value", ValueOf(event.value)},
                         {"fields", fields}};
    return ToJsonText(line) + '\n';
}

} // namespace

AnalyticsFile::AnalyticsFile(std::filesystem::path path, std::size_t maxBytes)
    : _path(std::move(path)), _maxBytes(maxBytes)
{
    Application::RemoveDraftsOf(_path);
}

void AnalyticsFile::Send(const AnalyticsEvent& event)
{
    if (!Application::MayWritePersistentData())
        return;
    try {
        Append(LineOf(event));
    } catch (const FileError& error) {
        _size.reset();
        WarnOnce(error.what());
    }
}

void AnalyticsFile::Append(const std::string& line)
{
    if (line.size() > _maxBytes / 2) {
        WarnOnce("An event is too large to keep");
        return;
    }

    if (!_size)
        _size = Trim(_maxBytes);
    if (*_size + line.size() > _maxBytes)
        _size = Trim(_maxBytes / 2);
    Files::Append(_path, line);
    *_size += line.size();
}

std::size_t AnalyticsFile::Trim(std::size_t maxBytes)
{
    const std::string text = Files::Exists(_path) ? Files::Read(_path) : "";
    std::string_view kept = text;
    if (!kept.empty() && !kept.ends_with('\n')) {
        WarnOnce(fmt::format("Dropping the unfinished last line of {}", _path.string()));
        const std::size_t lastBreak = kept.rfind('\n');
        kept = kept.substr(0, lastBreak == kept.npos ? 0 : lastBreak + 1);
    }
    if (kept.size() > maxBytes)
        kept.remove_prefix(kept.find('\n', kept.size() - maxBytes - 1) + 1);

    if (kept.size() != text.size())
        Files::Write(_path, kept);
    return kept.size();
}

void AnalyticsFile::WarnOnce(std::string_view trouble)
{
    if (!std::exchange(_hasWarned, true))
        Log::Warning("Analytics: {}", trouble);
}

/*
 * Keeps a map of texts in memory and mirrors it in one JSON file. The public functions reach the
 * map through Current, which reads the file on first use and again when the data path changes. A
 * change goes into the map first, and then the whole map is written out, not the one key.
 */
#include "Engine/Core/System/Preferences.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/System/Application.h"
#include "Engine/Core/System/Files.h"
#include "Engine/Core/Text/JsonDocument.h"

#include <map>

namespace {

using Values = std::map<std::string, std::string, std::less<>>;

std::filesystem::path FilePath()
{
    return Application::PersistentDataPath() / "preferences.json";
}

/// Each value that is a text, as another program or an edit by hand may have left others beside the ones worth
/// keeping, such as the machine's key. Throws for a file that is no object.
Values ReadTexts(const std::filesystem::path& path, const JsonValue& json)
{
    if (!json.is_object())
        throw std::invalid_argument("expected an object");
    Values values;
    for (const auto& [key, value] : json.items()) {
        if (value.is_string())
            values[key] = value.get<std::string>();
        else
            Log::Warning("Ignoring the preference {} in {}, which is no text", key, path.string());
    }
    return values;
}

/// Before the next change writes over what could not all be read.
void Keep(const std::filesystem::path& path, std::string_view bytes)
{
    if (const auto copy = Application::KeepDamagedCopy(path, bytes))
        Log::Warning("The preferences as they were are kept in {}", copy->string());
}

Values ReadValues(const std::filesystem::path& path)
{
    Application::RemoveDraftsOf(path);
    // Only a file known to be absent counts as empty here. One in a folder that may not be
    // searched goes on to the read, which throws.
    if (Files::IsMissing(path))
        return {};
    std::string bytes;
    try {
        bytes = Files::Read(path);
    } catch (const UnreadableFile& error) {
        Application::FailToRead(error);
        return {};
    }
    try {
        const JsonValue json = ParseJson(bytes);
        Values values = ReadTexts(path, json);
        // Fewer texts than members means that some were skipped: two texts and a number give 2 <
        // 3, so the bytes are kept before a change drops the number.
        if (values.size() < json.size())
            Keep(path, bytes);
        return values;
    } catch (const std::exception& error) {
        Log::Warning("Ignoring the damaged preferences in {}: {}", path.string(), error.what());
        Keep(path, bytes);
        return {};
    }
}

Values& Current()
{
    static std::filesystem::path loadedPath;
    static Values values;
    if (loadedPath != FilePath()) {
        loadedPath = FilePath();
        values = ReadValues(loadedPath);
    }
    return values;
}

} // namespace

bool Preferences::HasKey(std::string_view key)
{
    return Current().contains(key);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback)
{
    const Values& values = Current();
    const auto found = values.find(key);
    return found != values.end() ? found->second : std::string(fallback);
}

void Preferences::SetString(std::string_view key, std::string_view value)
{
    // A missing key reads as the empty fallback, so without HasKey an empty text set for a new key
    // would be taken for no change.
    if (HasKey(key) && GetString(key) == value)
        return;
    Current()[std::string(key)] = value;
    // The map already has the value, so it reads back even where nothing may be written.
    if (!Application::MayWritePersistentData())
        return;
    try {
        Files::Write(FilePath(), ToJsonText(Current()));
    } catch (const FileError& error) {
        Log::Write(LogType::Error, error.what());
    }
}

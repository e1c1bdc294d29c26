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

Values ReadValues(const std::filesystem::path& path)
{
    Application::RemoveDraftsOf(path);
    if (Files::IsMissing(path))
        return {};
    try {
        return ParseJson(Files::Read(path)).get<Values>();
    } catch (const UnreadableFile& error) {
        Application::FailToRead(error);
        return {};
    } catch (const std::exception& error) {
        Log::Warning("Ignoring the damaged preferences in {}: {}", path.string(), error.what());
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
    if (HasKey(key) && GetString(key) == value)
        return;
    Current()[std::string(key)] = value;
    if (!Application::MayWritePersistentData())
        return;
    try {
        Files::Write(FilePath(), ToJsonText(Current()));
    } catch (const FileError& error) {
        Log::Write(LogType::Error, error.what());
    }
}

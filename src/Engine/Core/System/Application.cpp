#include "Engine/Core/System/Application.h"

#include "BuildInfo.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/System/Files.h"
#include "Engine/Core/System/FolderLock.h"

#include <fmt/core.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <stdexcept>
#include <sys/utsname.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

fs::path FolderInVariable(const char* name)
{
    const fs::path folder = Application::EnvironmentVariable(name);
    return folder.is_absolute() ? folder : "";
}

/// A service, a cron job or `env -i` may start the game with no HOME, and the user database still knows the home.
/// Empty when neither does.
fs::path HomeFolder()
{
    if (fs::path home = FolderInVariable("HOME"); !home.empty())
        return home;

    // Where the system cannot say how much an entry may need, the buffer grows until the entry fits.
    constexpr long UsualEntrySize = 4096;
    passwd entry{};
    passwd* found = nullptr;
    std::vector<char> buffer(std::max(sysconf(_SC_GETPW_R_SIZE_MAX), UsualEntrySize));
    while (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE)
        buffer.resize(buffer.size() * 2);
    const fs::path home = found && found->pw_dir ? found->pw_dir : "";
    return home.is_absolute() ? home : "";
}

fs::path& DataPath()
{
    static fs::path path = Application::DefaultPersistentDataPath();
    return path;
}

/// What the player can do about a file that the game may not read, so that the game can go on from where they were.
std::string_view AdviceOn(const UnreadableFile& error)
{
    switch (error.Error()) {
    case EACCES:
    case EPERM: return "give this user the right to read it (another user, such as root, may own it), then start again";
    case EMFILE:
    case ENFILE: return "allow more open files (see ulimit -n), then start again";
    case EIO: return "the disk failed to read it: copy the folder elsewhere and start on the copy with --data-dir";
    default: return "make it a readable file, then start again";
    }
}

DeviceInfo ProbeDevice()
{
    constexpr long long Megabyte = 1 << 20;
    utsname system{};
    uname(&system);
    return {
        .name = system.nodename,
        .model = fmt::format("{} {}", system.sysname, system.machine),
        .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
        .processor = system.machine,
        .processorCount = static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)),
        .memoryMegabytes = static_cast<int>(1LL * sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / Megabyte),
    };
}

} // namespace

std::string Application::Version()
{
    return BuildInfo::Version;
}

std::string Application::EngineVersion()
{
    return fmt::format("{} ({})", BuildInfo::Version, BuildInfo::Compiler);
}

Platform Application::GetPlatform()
{
#ifdef __ANDROID__
    return Platform::Android;
#else
    return Platform::Linux;
#endif
}

DeviceInfo& Application::GetDeviceInfo()
{
    static DeviceInfo info = ProbeDevice();
    return info;
}

std::string Application::EnvironmentVariable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

fs::path Application::DefaultPersistentDataPath()
{
    if (const fs::path dataHome = FolderInVariable("XDG_DATA_HOME"); !dataHome.empty())
        return dataHome / "hollowmere";
    if (const fs::path home = HomeFolder(); !home.empty())
        return home / ".local/share/hollowmere";
    return {};
}

fs::path Application::PersistentDataPath()
{
    if (DataPath().empty()) {
        throw std::runtime_error("No folder for the saves is known, since HOME is not set to a full path and the user "
                                 "database names no home. Set HOME, or name a folder for them on the command line");
    }
    return DataPath();
}

void Application::SetPersistentDataPath(fs::path path)
{
    DataPath() = std::move(path);
}

std::string Application::CheckDataFolderName(const std::string& name)
{
    return name.empty() ? "an empty name is no folder" : "";
}

Application::StartFlag& Application::StartFlag::operator=(bool isStarting)
{
    if (std::exchange(_isStarting, isStarting) == isStarting)
        return *this;
    if (isStarting) {
        _hasStarted = false;
        if (!DataPath().empty())
            Files::Hold(DataPath());
        return *this;
    }
    // A start that failed, or found a file of the folder that it could not read, takes back all that it wrote.
    _hasStarted = _mayWritePersistentData;
    for (const std::string& failure : Files::ReleaseHeld(_mayWritePersistentData))
        Log::Error("{}", failure);
    return *this;
}

void Application::Fail(std::string reason)
{
    // A later reason is kept in the log, and printed there, since it will not be the last line.
    const bool isFirst = _failure.empty();
    if (!isFirst && reason == _failure)
        return;
    Record(reason);
    Log::Write({LogType::Error, std::move(reason), {}}, !isFirst);
}

void Application::Record(std::string reason)
{
    if (_failure.empty())
        _failure = std::move(reason);
    if (_isStarting)
        _mayWritePersistentData = false;
    Quit();
}

FolderLock Application::ClaimPersistentDataPath()
{
    const fs::path folder = PersistentDataPath();
    FolderLock lock(folder);
    _heldDataPath = lock.IsHeld() ? folder.lexically_normal() : fs::path();
    return lock;
}

void Application::RemoveDraftsOf(const fs::path& file)
{
    const fs::path within = file.lexically_normal().lexically_relative(_heldDataPath);
    if (!_heldDataPath.empty() && !within.empty() && *within.begin() != "..")
        Files::RemoveDraftsOf(file);
}

fs::path Application::FreeDamagedPath(const fs::path& file)
{
    fs::path aside = file.string() + ".damaged";
    for (int number = 2; Files::Exists(aside); ++number)
        aside = fmt::format("{}.{}.damaged", file.string(), number);
    return aside;
}

std::optional<fs::path> Application::KeepDamagedCopy(const fs::path& file, std::string_view bytes)
{
    if (!_mayWritePersistentData)
        return std::nullopt;
    fs::path copy = file.string() + ".damaged";
    for (int number = 2; Files::Exists(copy); ++number) {
        try {
            if (Files::Read(copy) == bytes)
                return copy;
        } catch (const FileError&) {
            // One that cannot be read is no copy of these bytes that can be counted on.
        }
        copy = fmt::format("{}.{}.damaged", file.string(), number);
    }
    try {
        Files::Write(copy, bytes);
        return copy;
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
        return std::nullopt;
    }
}

void Application::FailToRead(const UnreadableFile& error)
{
    _mayWritePersistentData = false;
    Fail(fmt::format("{}. Nothing has been changed: {}", error.what(), AdviceOn(error)));
}

#include "Engine/Core/System/Application.h"

#include "BuildInfo.h"

#include <fmt/core.h>

#include <cstdlib>
#include <sys/utsname.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

fs::path FolderInVariable(const char* name)
{
    const fs::path folder = Application::EnvironmentVariable(name);
    return folder.is_absolute() ? folder : "";
}

fs::path DefaultDataPath()
{
    fs::path dataHome = FolderInVariable("XDG_DATA_HOME");
    if (dataHome.empty())
        dataHome = FolderInVariable("HOME") / ".local/share";
    return dataHome / "hollowmere";
}

fs::path& DataPath()
{
    static fs::path path = DefaultDataPath();
    return path;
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

fs::path Application::PersistentDataPath()
{
    return DataPath();
}

void Application::SetPersistentDataPath(fs::path path)
{
    DataPath() = std::move(path);
}

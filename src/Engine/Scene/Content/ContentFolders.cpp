#include "Engine/Scene/Content/ContentFolders.h"

#include "BuildInfo.h"
#include "Engine/Scene/Content/Resources.h"

namespace fs = std::filesystem;

void AddGameContentFolders()
{
    std::error_code unknown;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", unknown).parent_path();
    const fs::path installed = programFolder.parent_path() / "share/games/hollowmere";
    const bool isInstalled = !unknown && fs::is_directory(installed, unknown);

    Resources::AddFolder((isInstalled ? installed : BuildInfo::BuildFolder) / "assets");
    Resources::AddFolder((isInstalled ? installed : BuildInfo::SourceFolder) / "content");
}

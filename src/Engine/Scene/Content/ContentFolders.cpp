#include "Engine/Scene/Content/ContentFolders.h"

#include "BuildInfo.h"
#include "Engine/Scene/Content/Resources.h"

void AddGameContentFolders()
{
    Resources::AddFolder(std::filesystem::path(BuildInfo::BuildFolder) / "assets");
    Resources::AddFolder(std::filesystem::path(BuildInfo::SourceFolder) / "content");
}

/*
 * Composes the path of a file from a directory, a name and an extension, and finds numbered names
 * beside it. Everything goes through GetFilePath, which resolves the directory by its mode at each
 * call.
 */
#include "PlinkardTools/Core/Save/FileConfiguration.h"

#include "Engine/Core/System/Application.h"
#include "Engine/Core/System/Files.h"

#include <fmt/core.h>

namespace PlinkardTools::Core::Save {

void FileConfiguration::Describe(TypeBuilder<FileConfiguration>& type)
{
    type.Field("directoryMode", &FileConfiguration::directoryMode);
    type.Field("directory", &FileConfiguration::directory);
    type.Field("fileName", &FileConfiguration::fileName);
    type.Field("fileExtension", &FileConfiguration::fileExtension);
}

FileConfiguration::FileConfiguration(DirectoryMode mode, std::string folder, std::string name, std::string extension)
    : directoryMode(mode), directory(std::move(folder)), fileName(std::move(name)), fileExtension(std::move(extension))
{}

// "/saves/slot.json" becomes "/saves", "slot" and "json"; the dot is dropped because GetFilePath
// puts it back.
FileConfiguration::FileConfiguration(const std::filesystem::path& fullPath)
    : FileConfiguration(DirectoryMode::FullPath, fullPath.parent_path(), fullPath.stem(),
                        fullPath.extension().string().erase(0, 1))
{}

std::filesystem::path FileConfiguration::GetFileDirectory() const
{
    // Joining with an absolute directory would discard the persistent folder, so in this mode it
    // should be relative.
    if (directoryMode == DirectoryMode::RelativeToPersistentDataPath)
        return Application::PersistentDataPath() / directory;
    return directory;
}

std::filesystem::path FileConfiguration::GetFilePath() const
{
    return GetFileDirectory() / (fileName + "." + fileExtension);
}

std::string FileConfiguration::GetFileIterationName(std::string_view name, int iteration)
{
    return iteration < 2 ? std::string(name) : fmt::format("{}_{:04}", name, iteration);
}

FileConfiguration FileConfiguration::CreateIterationFrom(const FileConfiguration& fileConfig, int iterationIndex)
{
    // Tries indexes from 0 until a path is free. Indexes 0 and 1 both give the plain name, so with
    // only "mySave.save" present it is tested twice and the result is "mySave_0002.save".
    if (iterationIndex == FirstFreeIteration) {
        iterationIndex = 0;
        while (Files::Exists(CreateIterationFrom(fileConfig, iterationIndex).GetFilePath()))
            ++iterationIndex;
    }
    // The directory is already resolved here, hence FullPath.
    return {DirectoryMode::FullPath, fileConfig.GetFileDirectory(),
            GetFileIterationName(fileConfig.fileName, iterationIndex), fileConfig.fileExtension};
}

} // namespace PlinkardTools::Core::Save

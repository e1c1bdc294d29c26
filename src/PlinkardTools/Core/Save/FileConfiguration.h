#pragma once

#include "Engine/Reflection/TypeBuilder.h"

#include <filesystem>

namespace PlinkardTools::Core::Save {

/// Where a file lives. By default "mySave.save" in the persistent data folder.
struct FileConfiguration {
    enum class DirectoryMode { RelativeToPersistentDataPath, FullPath };

    static constexpr int FirstFreeIteration = -1;

    static void Describe(TypeBuilder<FileConfiguration>& type);

    FileConfiguration() = default;
    FileConfiguration(DirectoryMode mode, std::string folder, std::string name, std::string extension);
    explicit FileConfiguration(const std::filesystem::path& fullPath);

    std::filesystem::path GetFileDirectory() const;
    std::filesystem::path GetFilePath() const;

    /// "mySave" up to iteration 1, then "mySave_0002" and so on.
    static std::string GetFileIterationName(std::string_view name, int iteration);
    /// A numbered file beside the given one.
    static FileConfiguration CreateIterationFrom(const FileConfiguration& fileConfig,
                                                 int iterationIndex = FirstFreeIteration);

    DirectoryMode directoryMode = DirectoryMode::RelativeToPersistentDataPath;
    std::string directory;
    std::string fileName = "mySave";
    /// Without its dot.
    std::string fileExtension = "save";
};

} // namespace PlinkardTools::Core::Save

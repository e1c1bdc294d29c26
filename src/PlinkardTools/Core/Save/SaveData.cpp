#include "PlinkardTools/Core/Save/SaveData.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/System/Application.h"
#include "Engine/Core/System/Files.h"
#include "PlinkardTools/Core/Save/SerializationManager.h"

namespace PlinkardTools::Core::Save {

namespace {

namespace fs = std::filesystem;

void MoveAside(const fs::path& path)
{
    const fs::path aside = Application::FreeDamagedPath(path);
    std::error_code error;
    fs::rename(path, aside, error);
    if (error)
        Log::Error("[Save] Cannot move {} aside: {}", path.string(), error.message());
}

} // namespace

void SaveData::Describe(TypeBuilder<SaveData>& type)
{
    // Which layout of the file wrote it; none has been below 0.
    type.Field("_version", &SaveData::_version).With(Range::AtLeast(0));
}

void SaveData::Save()
{
    // Whatever this run holds would be written over a player's progress that it has not seen.
    if (!Application::MayWritePersistentData())
        return;
    OnBeforeSave();
    SerializationManager::SaveToJson(*this, FilePath());
    OnAfterSave();
}

bool SaveData::Load()
{
    OnBeforeLoad();
    const fs::path path = FilePath();
    Application::RemoveDraftsOf(path);
    bool wasRead = false;
    try {
        wasRead = SerializationManager::OverwriteFromJson(*this, path);
    } catch (const UnreadableFile& error) {
        // Neither missing nor damaged: the file stays as it is, and so does every other, until it can be read.
        Application::FailToRead(error);
        return false;
    }
    if (!wasRead) {
        // Setting it aside is a change to the folder too, which a program that may not write there must not make.
        if (Files::Exists(path) && Application::MayWritePersistentData())
            MoveAside(path);
        ResetData();
    }
    _isLoaded = true;
    OnAfterLoad();
    return wasRead;
}

void SaveData::CheckReadable() const
{
    if (const fs::path path = FilePath(); !Files::IsMissing(path))
        Files::Read(path);
}

void SaveData::Delete()
{
    if (Application::MayWritePersistentData())
        DeleteFile(FilePath());
}

void SaveData::DeleteFile(const fs::path& filePath)
{
    std::error_code error;
    if (Files::Exists(filePath) && !fs::remove(filePath, error))
        Log::Error("[Save] Error deleting the file at {}", filePath.string());
}

fs::path SaveData::FilePath() const
{
    if (!saveFileConfig)
        throw std::logic_error(fmt::format("The save {} has no file location", GetType().name));
    return saveFileConfig->GetFilePath();
}

void ConfiguredSaveData::Describe(TypeBuilder<ConfiguredSaveData>& type)
{
    type.Base<SaveData>();
    type.Field("saveConfig", &ConfiguredSaveData::saveConfig).With(Json::WriteOnly{});
    type.Method("SaveInEditor", &ConfiguredSaveData::SaveInEditor);
    type.Method("LoadInEditor", &ConfiguredSaveData::LoadInEditor);
    type.Method("DeleteFileInEditor", &ConfiguredSaveData::DeleteFileInEditor);
}

} // namespace PlinkardTools::Core::Save

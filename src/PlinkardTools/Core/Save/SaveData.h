#pragma once

#include "Engine/Scene/Asset.h"
#include "PlinkardTools/Core/Save/FileConfiguration.h"

#include <optional>

namespace PlinkardTools::Core::Save {

/// An asset whose described fields are written to a JSON file of its own and read back over themselves.
/// A game's saves derive from `ConfiguredSaveData`, which knows where its file is.
class SaveData : public Asset {
public:
    static constexpr std::string_view defaultSaveExtension = "save";
    static constexpr std::string_view defaultSaveSubFolder = "";

    static void Describe(TypeBuilder<SaveData>& type);

    template <std::derived_from<SaveData> T>
    static Ref<T> Create()
    {
        return Asset::Create<T>();
    }

    template <std::derived_from<SaveData> T>
    static Ref<T> Create(const FileConfiguration& config)
    {
        const Ref<T> save = Create<T>();
        static_cast<SaveData&>(*save).SetLocation(config);
        return save;
    }

    template <std::derived_from<SaveData> T>
    static Ref<T> Create(std::string saveName)
    {
        FileConfiguration config;
        config.fileName = std::move(saveName);
        return Create<T>(config);
    }

    /// A file has one asset, so this is the original itself.
    template <std::derived_from<SaveData> T>
    static Ref<T> Duplicate(Ref<T> original)
    {
        return original;
    }

    /// A write that fails logs an error and leaves the old file as it was. Once a file of the data folder could not
    /// be read, nothing is written (`Application::FailToRead`).
    void Save();

    /// False, with the data reset, when there is no file or it is damaged. A damaged one, whose bytes make no save,
    /// is kept under a name that ends in ".damaged", where no later save overwrites it, unless nothing may be written.
    /// One with a value that cannot be used is read for all the rest, and copied aside as it was.
    /// A file that is there but cannot be read is left as it is, and the program fails with `Application::FailToRead`.
    bool Load();

    /// Reads the file, if there is one, and throws `UnreadableFile` when it is there but cannot be read; changes
    /// nothing. A boot that asks each of its saves first can end before it has written anything.
    void CheckReadable() const;

    /// Whether `Load` has run, with or without a file, and found no file that cannot be read.
    bool IsLoaded() const { return _isLoaded; }

    /// Does nothing where `Save` would write nothing.
    void Delete();
    static void DeleteFile(const std::filesystem::path& filePath);

    /// Sets what a player with no file starts from.
    virtual void ResetData() {}

protected:
    /// A count that is cut to this as it is loaded has room to go on counting.
    static constexpr int MaxLoadedCount = 1'000'000'000;

    SaveData() = default;

    virtual void OnBeforeSave() {}
    virtual void OnAfterSave() {}
    virtual void OnBeforeLoad() {}
    /// A file may hold any number at all: this is the place to bring each into the range that the game can work with.
    virtual void OnAfterLoad() {}

    virtual void SetLocation(const FileConfiguration& config) { saveFileConfig = config; }

    /// With none, saving, loading and deleting throw `std::logic_error`.
    std::optional<FileConfiguration> saveFileConfig;

private:
    std::filesystem::path FilePath() const;

    int _version = 0;
    bool _isLoaded = false;
};

/// A save whose content file says where it is kept. A subclass begins its `Describe` with
/// `type.Base<ConfiguredSaveData>()`, lists its fields in file order and overrides `ResetData`.
class ConfiguredSaveData : public SaveData {
public:
    static void Describe(TypeBuilder<ConfiguredSaveData>& type);

    void SaveInEditor() { Save(); }
    void LoadInEditor() { Load(); }
    void DeleteFileInEditor() { Delete(); }

    /// Written to the file but never read from it, so that a file cannot send later writes elsewhere.
    FileConfiguration saveConfig;

protected:
    ConfiguredSaveData() = default;

    void OnLoaded() override { saveFileConfig = saveConfig; }
    void OnBeforeSave() override { saveFileConfig = saveConfig; }
    void OnBeforeLoad() override { saveFileConfig = saveConfig; }
    void SetLocation(const FileConfiguration& config) override { saveFileConfig = saveConfig = config; }
};

} // namespace PlinkardTools::Core::Save

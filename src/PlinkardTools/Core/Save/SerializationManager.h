#pragma once

#include "Engine/Reflection/Json.h"
#include "Engine/Scene/Asset.h"

#include <filesystem>
#include <optional>

namespace PlinkardTools::Core::Save {

enum class SaveFormat { Json, Binary };

/// Writes a described record or an asset to a file, and reads it back. Nothing here throws for a bad file or a bad
/// disk: it logs an error and answers no. A failed write keeps the old file, and a failed read changes nothing.
/// Another program may have written or touched a file, so one value in it that cannot be used costs that value
/// alone: it is named in the log, its field keeps what it held, and the file as it was is copied beside it as
/// ".damaged". A number too large for its field is brought within it, and named too.
/// The one exception is a file that is there but cannot be read at all, which is neither missing nor damaged: the
/// readers throw `UnreadableFile`, so that no caller takes it for either.
class SerializationManager {
public:
    using Path = std::filesystem::path;

    enum class ExistingFileResolveMode {
        Replace,
        Increment, ///< leaves an existing file alone and takes the next free number: "name_0001.save"
        Ignore,    ///< writes nothing
    };

    /// A new asset or record; tests false when none was read.
    template <class T>
    using Loaded = std::conditional_t<std::is_base_of_v<Asset, T>, Ref<T>, std::optional<T>>;

    template <class T>
    static bool SaveToJson(const T& dataToSave, const Path& filePath,
                           ExistingFileResolveMode mode = ExistingFileResolveMode::Replace)
    {
        return Write(Json::Write(dataToSave), filePath, mode);
    }

    template <class T>
    static bool SaveToBinary(const T& dataToSave, const Path& filePath,
                             ExistingFileResolveMode mode = ExistingFileResolveMode::Replace)
    {
        return Write(Json::ToBinary(Json::Write(dataToSave)), filePath, mode);
    }

    /// Replaces the fields that the file names and keeps the others. A missing file is not an error, nor a file with
    /// some value that cannot be used; one that is no JSON, or no object, is. Throws `UnreadableFile`.
    template <class T>
    static bool OverwriteFromJson(T& dataToOverwrite, const Path& filePath)
    {
        return Overwrite(dataToOverwrite, filePath, SaveFormat::Json);
    }

    template <class T>
    static Loaded<T> LoadFromJson(const Path& filePath)
    {
        return Load<T>(filePath, SaveFormat::Json);
    }

    /// Here a missing file is an error.
    template <class T>
    static Loaded<T> LoadFromBinary(const Path& filePath)
    {
        return Load<T>(filePath, SaveFormat::Binary);
    }

    /// The path to write to, with its folder created; nothing when the mode forbids writing.
    static std::optional<Path> ResolvePathConflict(const Path& filePath, ExistingFileResolveMode mode);
    static std::optional<Path> ResolveExistingFile(ExistingFileResolveMode mode, const Path& fullPath);

private:
    static bool Write(std::string_view bytes, const Path& filePath, ExistingFileResolveMode mode);
    static bool Read(const Path& filePath, SaveFormat format,
                     const std::function<Json::Salvage(std::string_view)>& takeJson);
    static void Report(const Path& filePath, std::string_view bytes, const Json::Salvage& salvage);

    template <class T>
    static bool Overwrite(T& data, const Path& filePath, SaveFormat format)
    {
        return Read(filePath, format, [&](std::string_view json) { return Json::ReadSave(data, json); });
    }

    template <class T>
    static Loaded<T> Load(const Path& filePath, SaveFormat format)
    {
        if constexpr (std::is_base_of_v<Asset, T>) {
            const Ref<T> asset = Asset::Create<T>();
            if (Overwrite(*asset, filePath, format))
                return asset;
            Destroy(asset);
        } else if (T record{}; Overwrite(record, filePath, format)) {
            return record;
        }
        return {};
    }
};

} // namespace PlinkardTools::Core::Save

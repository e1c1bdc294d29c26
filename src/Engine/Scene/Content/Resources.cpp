#include "Engine/Scene/Content/Resources.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/System/Files.h"
#include "Engine/Core/Text/TypeName.h"
#include "Engine/Scene/Content/ContentFiles.h"
#include "Engine/Scene/Content/ContentLoad.h"
#include "Engine/Scene/Content/Importer.h"

#include <algorithm>
#include <map>

namespace {

namespace fs = std::filesystem;

struct FileKind {
    std::string extension;
    void (*import)(Import&);
};

/// The hand-written kinds come first, so that a template wins over a model of the same name.
std::vector<FileKind>& FileKinds()
{
    static std::vector<FileKind> kinds{{ContentFiles::AssetExtension, &ContentFiles::ImportAsset},
                                       {ContentFiles::TemplateExtension, &ContentFiles::ImportTemplate}};
    return kinds;
}

std::vector<fs::path> folders;

/// By path with extension. A file is entered before it is read, so that one it refers to can refer back to it.
std::map<std::string, std::shared_ptr<Import>> imports;

bool IsIntact(const Import& import)
{
    return std::ranges::all_of(import.Parts(), [](const Import::Part& part) { return bool(part.object); });
}

std::shared_ptr<Import> GetImport(std::string_view path, const FileKind& kind)
{
    const std::string name = std::string(path) + kind.extension;
    if (const auto known = imports.find(name); known != imports.end() && IsIntact(*known->second))
        return known->second;

    const fs::path file = Resources::FindFile(name);
    if (file.empty())
        return nullptr;

    const auto import = imports[name] = std::make_shared<Import>(std::string(path), kind.extension, file);
    try {
        ContentLoad::Run([&] { kind.import(*import); });
    } catch (const std::exception& fault) {
        imports.erase(name);
        const std::string_view message = fault.what();
        throw ContentError(message.starts_with(name) ? std::string(message) : fmt::format("{}: {}", name, message));
    }
    return import;
}

} // namespace

Importer::Importer(std::string extension, void (*import)(Import&))
{
    FileKinds().push_back({std::move(extension), import});
}

namespace Resources {

Object* Find(std::string_view reference, ClassFilter filter)
{
    const std::size_t hash = reference.find('#');
    const std::string_view partName = hash == std::string_view::npos ? "" : reference.substr(hash + 1);

    for (const FileKind& kind : FileKinds()) {
        const std::shared_ptr<Import> import = GetImport(reference.substr(0, hash), kind);
        for (const Import::Part& part : import ? import->Parts() : std::span<const Import::Part>()) {
            if (part.name != partName)
                continue;
            if (Object* fitting = ContentFiles::Choose(*part.object, filter))
                return fitting;
        }
    }
    return nullptr;
}

void AddFolder(fs::path folder)
{
    folders.insert(folders.begin(), std::move(folder));
}

fs::path FindFile(std::string_view path)
{
    const fs::path relative = fs::path(path).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..")
        return {};
    for (const fs::path& folder : folders) {
        if (Files::Exists(folder / relative))
            return folder / relative;
    }
    return {};
}

Object* Load(std::string_view path, ClassFilter filter)
{
    try {
        return Find(path, filter);
    } catch (const ContentError& error) {
        Log::Write(LogType::Error, error.what());
        return nullptr;
    }
}

Object& Require(std::string_view path, ClassFilter filter)
{
    if (Object* object = Find(path, filter))
        return *object;
    throw ContentError(fmt::format("there is no {} at \"{}\"", ShortTypeName(*filter.info), path));
}

} // namespace Resources

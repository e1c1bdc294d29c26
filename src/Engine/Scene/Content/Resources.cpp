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
    } catch (const ContentError& error) {
        imports.erase(name);
        throw error.Within(name, {});
    } catch (const std::exception& fault) {
        imports.erase(name);
        throw ContentError(name, {}, fault.what());
    }
    return import;
}

} // namespace

ContentError::ContentError(std::string file, std::string place, std::string message)
    : ContentError({{std::move(file), std::move(place)}}, std::move(message))
{}

ContentError::ContentError(std::vector<Step> steps, std::string message)
    : runtime_error(Describe(steps, message)), _steps(std::move(steps)), _message(std::move(message))
{}

ContentError ContentError::Within(const std::string& file, const std::string& place) const
{
    // A file named without a place says nothing that the fault's own file does not.
    if (!_steps.empty() && (_steps.front().file == file || place.empty()))
        return *this;
    std::vector<Step> steps{{file, place}};
    steps.insert(steps.end(), _steps.begin(), _steps.end());
    return {std::move(steps), _message};
}

std::string ContentError::Describe(std::span<const Step> steps, const std::string& message)
{
    constexpr std::size_t Shown = 2; // the fault's own place, and the one that led to it
    std::string text;
    for (const Step& step : steps.subspan(steps.size() > Shown ? steps.size() - Shown : 0)) {
        for (const std::string* part : {&step.file, &step.place}) {
            if (!part->empty())
                text += *part + ": ";
        }
    }
    return text + message;
}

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
    // A folder that cannot say whether it has the file is not passed over for the next, which would play on from
    // another file than the modder's without a word.
    for (const fs::path& folder : folders) {
        try {
            if (Files::IsPresent(folder / relative))
                return folder / relative;
        } catch (const FileError& error) {
            throw ContentError(std::string(path), {}, error.what());
        }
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

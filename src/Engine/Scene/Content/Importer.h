#pragma once

#include "Engine/Scene/Content/Resources.h"
#include "Engine/Scene/SceneObject.h"

/// One file on its way to becoming assets or a template. If its importer throws, all that it added is destroyed
/// and the message is reported with the file's name.
class Import {
public:
    struct Part {
        std::string name;
        Ref<Object> object;
    };

    /// `extension` is the kind's, such as ".template.json".
    Import(std::string contentPath, std::string_view extension, std::filesystem::path file);

    const std::string& ContentPath() const { return _contentPath; }
    /// The content path with the extension, "Models/Hero.model.json", by which messages name the file.
    const std::string& ContentFile() const { return _contentFile; }
    const std::filesystem::path& File() const { return _file; }

    /// The file's own asset, or with a name the one that "Path#name" means. `OnLoaded` follows after the import.
    template <std::derived_from<Asset> T>
    T& Add(std::string partName = {})
    {
        return static_cast<T&>(Add(TypeOf<T>(), std::move(partName)));
    }

    Asset& Add(const Type& type, std::string partName = {});

    /// The root of the template that the file holds. Build on it with `SceneObject::Create` and `AddComponent`.
    SceneObject& AddTemplate(const Type& transformKind = TypeOf<Transform>());

    /// Makes a root that was built in the templates' scene the file's template.
    void SetTemplate(SceneObject& root) { _parts.push_back({{}, root}); }

    /// The last part of the content path.
    std::string Name() const { return _contentPath.substr(_contentPath.rfind('/') + 1); }

    std::span<const Part> Parts() const { return _parts; }

private:
    std::string _contentPath;
    std::string _contentFile;
    std::filesystem::path _file;
    std::vector<Part> _parts;
};

/// Teaches `Resources` a kind of file: `const Importer wavImporter(".wav", &ImportWav);` in a .cpp file.
/// Files of several kinds may share a content path; the class asked for decides between them.
struct Importer {
    Importer(std::string extension, void (*import)(Import&));
};

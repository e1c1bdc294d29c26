/*
 * Records what an importer makes from one file: `Add` and `AddTemplate` hand each object to
 * `ContentLoad`, which frees it if the load fails, and list it as a part for `Resources` to find,
 * so both need a load in progress.
 */
#include "Engine/Scene/Content/Importer.h"

#include "Engine/Scene/Content/ContentLoad.h"
#include "Engine/Scene/Internal/AssetStore.h"
#include "Engine/Scene/Scenes.h"

Import::Import(std::string contentPath, std::string_view extension, std::filesystem::path file)
    : _contentPath(std::move(contentPath)), _contentFile(_contentPath + std::string(extension)), _file(std::move(file))
{}

Asset& Import::Add(const Type& type, std::string partName)
{
    // For "Models/Hero", the part "Walk" gets the path "Models/Hero#Walk", and an unnamed asset is
    // called "Hero".
    Asset& asset = partName.empty() ? AssetStore::Add(type, Name(), _contentPath, _contentFile)
                                    : AssetStore::Add(type, partName, _contentPath + '#' + partName, _contentFile);
    ContentLoad::Track(asset);
    _parts.push_back({std::move(partName), asset});
    return asset;
}

SceneObject& Import::AddTemplate(const Type& transformKind)
{
    SceneObject& root = SceneObject::CreateDormant(Name(), Scenes::Templates(), nullptr, transformKind);
    root.SetContentFile(_contentFile);
    ContentLoad::Track(root);
    SetTemplate(root);
    return root;
}

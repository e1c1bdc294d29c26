#include "Engine/Scene/Content/Importer.h"

#include "Engine/Scene/Content/ContentLoad.h"
#include "Engine/Scene/Internal/AssetStore.h"
#include "Engine/Scene/Scenes.h"

Import::Import(std::string contentPath, std::filesystem::path file)
    : _contentPath(std::move(contentPath)), _file(std::move(file))
{}

Asset& Import::Add(const Type& type, std::string partName)
{
    Asset& asset = partName.empty() ? AssetStore::Add(type, Name(), _contentPath)
                                    : AssetStore::Add(type, partName, _contentPath + '#' + partName);
    ContentLoad::Track(asset);
    _parts.push_back({std::move(partName), asset});
    return asset;
}

SceneObject& Import::AddTemplate(const Type& transformKind)
{
    SceneObject& root = SceneObject::CreateDormant(Name(), Scenes::Templates(), nullptr, transformKind);
    ContentLoad::Track(root);
    SetTemplate(root);
    return root;
}

/*
 * Creates an asset of a type chosen at run time, then announces it as loaded.
 */
#include "Engine/Scene/Asset.h"

#include "Engine/Scene/Internal/AssetStore.h"

void Asset::Describe(TypeBuilder<Asset>&) {}

Asset& Asset::Create(const Type& type, std::string name)
{
    Asset& asset = AssetStore::Add(type, std::move(name));
    AssetStore::NotifyLoaded(asset);
    return asset;
}

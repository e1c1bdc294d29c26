/*
 * Owns the assets in one list, from `Add` until `Free` or `FreeAll`. Whoever adds one fills its
 * fields and then calls `NotifyLoaded`.
 */
#include "Engine/Scene/Internal/AssetStore.h"

#include "Engine/Core/Log.h"

#include <algorithm>

namespace {

/// Not freed with the other statics: an asset's destructor may need them. `FreeAll` is its orderly end.
auto& assets = *new std::vector<std::unique_ptr<Asset>>;

} // namespace

Asset& AssetStore::Add(const Type& type, std::string name, std::string contentPath, std::string_view contentFile)
{
    // Must come before the cast below, which checks nothing.
    if (!type.DerivesFrom(TypeOf<Asset>()))
        throw std::invalid_argument(type.name + " is not an asset");
    std::unique_ptr<Asset> asset(static_cast<Asset*>(type.NewObject().release()));
    asset->_name = std::move(name);
    asset->_contentPath = std::move(contentPath);
    asset->_contentFile = Asset::KeepFileName(contentFile);
    return *assets.emplace_back(std::move(asset));
}

void AssetStore::NotifyLoaded(Asset& asset)
{
    Log::Guard(&asset, [&] { asset.OnLoaded(); });
}

void AssetStore::Free(Asset& asset)
{
    const auto place = std::ranges::find(assets, &asset, &std::unique_ptr<Asset>::get);
    // Moved out first, so that the destructor runs on return, when the list is whole again.
    const std::unique_ptr<Asset> freed = std::move(*place);
    assets.erase(place);
}

void AssetStore::FreeAll()
{
    // Newest first, with the list read afresh each time, as a destructor may change it.
    while (!assets.empty()) {
        const std::unique_ptr<Asset> freed = std::move(assets.back());
        assets.pop_back();
    }
}

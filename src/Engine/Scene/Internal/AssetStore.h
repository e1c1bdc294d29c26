#pragma once

#include "Engine/Scene/Asset.h"

/// The owner of every asset.
class AssetStore {
public:
    /// A new asset that has yet to get its fields and then `NotifyLoaded`. `contentFile` is the file that it is read
    /// from, for messages.
    static Asset& Add(const Type& type, std::string name, std::string contentPath = {},
                      std::string_view contentFile = {});
    static void NotifyLoaded(Asset& asset);

    static void Free(Asset& asset);
    static void FreeAll();
};

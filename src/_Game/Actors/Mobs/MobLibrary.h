#pragma once

#include "Engine/Scene/Asset.h"

class MobData;

/// Every kind of mob that can be spawned. Each has a pool of its own, found by its `DisplayName`, so no two kinds may
/// share one: the second would be spawned from the first's pool, and the player's save would take it as met.
class MobLibrary final : public Asset {
public:
    static void Describe(TypeBuilder<MobLibrary>& type);

    const std::vector<Ref<MobData>>& Items() const { return _items; }

private:
    void CheckNames() const;

    std::vector<Ref<MobData>> _items;
};

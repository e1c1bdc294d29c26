#pragma once

#include "Engine/Scene/Asset.h"

class MobData;

/// Every kind of mob that can be spawned.
class MobLibrary final : public Asset {
public:
    static void Describe(TypeBuilder<MobLibrary>& type);

    const std::vector<Ref<MobData>>& Items() const { return _items; }

private:
    std::vector<Ref<MobData>> _items;
};

#pragma once

#include "Engine/Scene/Asset.h"

/// One kind of mob.
class MobData final : public Asset {
public:
    static void Describe(TypeBuilder<MobData>& type);

    /// The kind's identity: the player save remembers the kinds that have been met by it.
    const std::string& DisplayName() const { return _displayName; }

private:
    std::string _displayName = "Mob";
};

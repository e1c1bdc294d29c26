/*
 * Declares an effect without fields of its own: Admits tests the wielder's weapons, and
 * CreateInstance builds the Instance that does the refill.
 */
#pragma once

#include "_Game/Weapons/Effects/EffectKind.h"
#include "_Game/Weapons/Runtime/WeaponHandler.h"

/// Refills every weapon that the wielder carries.
class WeaponReloadEffect final : public EffectKind<WeaponHandler> {
public:
    std::string Print() const override;

private:
    class Instance;

    bool Admits(const EffectHandlerBase& handler, WeaponHandler& target) const override;
    std::shared_ptr<Effect<WeaponHandler>> CreateInstance(WeaponHandler& target) override;
};

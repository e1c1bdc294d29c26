#pragma once

#include "_Game/Weapons/Effects/EffectKind.h"
#include "_Game/Weapons/Runtime/WeaponHandler.h"

/// Puts a new weapon in the wielder's hands, or the next tier of one that it carries, which keeps its effects.
class WeaponEquipEffect final : public EffectKind<WeaponHandler> {
public:
    static void Describe(TypeBuilder<WeaponEquipEffect>& type);

    /// The weapon that it puts in the wielder's hands. Its tier is the effect's own: the next rung of its ladder.
    Ref<WeaponData> Weapon() const { return _weapon; }

    std::string Print() const override;
    StatChanges TryGetStatChange() const override;

private:
    class Instance;

    bool Admits(const EffectHandlerBase& handler, WeaponHandler& target) const override;
    void CheckCarried() const;
    void CheckTier() const;
    std::shared_ptr<Effect<WeaponHandler>> CreateInstance(WeaponHandler& target) override;

    Ref<WeaponData> _weapon;
    /// For the new weapon, beside those of its own asset.
    std::vector<Ref<EffectData>> _effects;
};

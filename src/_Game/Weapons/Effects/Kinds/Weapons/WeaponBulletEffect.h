#pragma once

#include "_Game/Weapons/Data/WeaponData.h"
#include "_Game/Weapons/Effects/EffectKind.h"
#include "_Game/Weapons/Runtime/Weapon.h"

/// Puts the effect that it carries on every projectile that the weapon fires, and describes itself as that effect.
/// A higher tier goes only to the weapons that have a lower one.
class WeaponBulletEffect final : public EffectKind<Weapon> {
public:
    static void Describe(TypeBuilder<WeaponBulletEffect>& type);

    Color GetColor() const override;
    std::string Print() const override;
    StatChanges TryGetStatChange() const override;

private:
    class Instance;

    bool Admits(const EffectHandlerBase& handler, Weapon&) const override;
    void CheckCarried() const;
    std::shared_ptr<Effect<Weapon>> CreateInstance(Weapon& target) override;

    /// The families that it works on. Any other weapon holds it idle.
    WeaponType _weaponType = WeaponType::NONE;
    Ref<EffectData> _effect;
};

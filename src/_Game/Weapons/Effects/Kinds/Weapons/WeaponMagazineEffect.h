#pragma once

#include "_Game/Weapons/Data/WeaponData.h"
#include "_Game/Weapons/Effects/EffectKind.h"
#include "_Game/Weapons/Runtime/Weapon.h"

/// Enlarges a weapon's magazine by its intensity, and loads one round at once.
class WeaponMagazineEffect final : public EffectKind<Weapon> {
public:
    static void Describe(TypeBuilder<WeaponMagazineEffect>& type);

    std::string Print() const override;

private:
    class Instance;

    void CheckIntensity() const;
    std::shared_ptr<Effect<Weapon>> CreateInstance(Weapon& target) override;

    /// The families that it works on. Any other weapon holds it idle.
    WeaponType _weaponType = WeaponType::NONE;
};

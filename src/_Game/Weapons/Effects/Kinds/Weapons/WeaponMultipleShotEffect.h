#pragma once

#include "_Game/Weapons/Data/WeaponData.h"
#include "_Game/Weapons/Effects/EffectKind.h"
#include "_Game/Weapons/Runtime/Weapon.h"

/// Echoes each projectile of a shot with as many weaker ones as its intensity, one after another.
class WeaponMultipleShotEffect final : public EffectKind<Weapon> {
public:
    static void Describe(TypeBuilder<WeaponMultipleShotEffect>& type);

    std::string Print() const override;

private:
    class Instance;

    void CheckIntensity() const;
    std::shared_ptr<Effect<Weapon>> CreateInstance(Weapon& target) override;

    /// The families that it works on. Any other weapon holds it idle.
    WeaponType _weaponType = WeaponType::NONE;
    float _damageMultiplier = 0.5f;
    /// With `_random`, how many degrees an echo may stray to either side.
    float _angle = 15;
    /// Between echoes, in seconds of the "Effect" clock.
    float _delay = 0.2f;
    bool _random = false;
};

#pragma once

#include "_Game/Weapons/Effects/EffectKind.h"
#include "_Game/Weapons/Projectiles/Projectile.h"

/// At each touch, sends homing copies of the projectile at the pawns nearest to the one touched.
class RicochetEffect final : public EffectKind<Projectile> {
public:
    static void Describe(TypeBuilder<RicochetEffect>& type);

    std::string Print() const override;

private:
    class Instance;

    std::shared_ptr<Effect<Projectile>> CreateInstance(Projectile& target) override;

    float _damageMultiplier = 0.5f;
    /// From the pawn that was touched.
    float _range = 1;
    int _count = 1;
    /// In metres a second.
    int _speed = 1;
    /// Whether the copies carry the projectile's other effects.
    bool _transferEffects = true;
};

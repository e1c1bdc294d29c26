#pragma once

#include "_Game/Weapons/Effects/EffectKind.h"
#include "_Game/Weapons/Projectiles/Projectile.h"

/// Lets a projectile fly on through the pawns that it touches.
class PierceEffect final : public EffectKind<Projectile> {
public:
    std::string Print() const override;

private:
    class Instance;

    std::shared_ptr<Effect<Projectile>> CreateInstance(Projectile& target) override;
};

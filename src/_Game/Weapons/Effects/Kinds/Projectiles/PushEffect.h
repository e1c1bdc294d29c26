#pragma once

#include "_Game/Weapons/Effects/EffectKind.h"
#include "_Game/Weapons/Projectiles/Projectile.h"

/// Shoves the pawn that the projectile touches along its flight, by its intensity in metres.
class PushEffect final : public EffectKind<Projectile> {
public:
    static void Describe(TypeBuilder<PushEffect>& type);

    std::string Print() const override;
    StatChanges TryGetStatChange() const override;

private:
    class Instance;

    void CheckIntensity() const;
    std::shared_ptr<Effect<Projectile>> CreateInstance(Projectile& target) override;

    /// How long the shove takes, in seconds.
    float _delay = 0.2f;
};

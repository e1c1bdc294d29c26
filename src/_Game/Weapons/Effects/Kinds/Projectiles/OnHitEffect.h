#pragma once

#include "_Game/Weapons/Effects/EffectKind.h"
#include "_Game/Weapons/Projectiles/Projectile.h"

/// Passes the effect that it carries to each pawn that the projectile touches, and describes itself as that effect.
/// Its own particles ride on the projectile until the first touch.
class OnHitEffect final : public EffectKind<Projectile> {
public:
    static void Describe(TypeBuilder<OnHitEffect>& type);

    Color GetColor() const override;
    std::string Print() const override;
    StatChanges TryGetStatChange() const override;

private:
    class Instance;

    void CheckCarried() const;
    std::shared_ptr<Effect<Projectile>> CreateInstance(Projectile& target) override;

    Ref<EffectData> _effectData;
};

#pragma once

#include "_Game/Actors/Attacks/RangeAttack.h"

class PawnHealthCircle;

/// Picks up a projectile and throws it straight. In flight it is an opponent's pawn, so it can be shot down.
class DestroyableRangedAttack final : public RangeAttack {
public:
    static void Describe(TypeBuilder<DestroyableRangedAttack>& type);

private:
    void OnDisable() override { EmptyHand(); }

    void Tick(float progression) override;
    void End() override;

    Ref<Projectile> GetProjectile() override;
    void SetupProjectile(Projectile& projectile) override;
    void CleanupProjectileOnLand(Projectile& projectile) override;

    void EmptyHand();

    /// The progress at which the projectile shows in the hand.
    float _projectileAppearInHandTime = 0;
    Ref<PawnHealthCircle> _healthCircle;
    float _projectileHealth = 1;
    float _projectileRadius = 1.5f;
    /// The one in the hand.
    Ref<ProjectileVisual> _projectileVisualInstance;
};

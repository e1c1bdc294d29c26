#pragma once

#include "_Game/Actors/Attacks/PawnAttack.h"

class Projectile;
class ProjectileVisual;

/// Lobs a projectile, which hurts the target on landing, wherever the target is by then.
class RangeAttack : public PawnAttack {
public:
    static void Describe(TypeBuilder<RangeAttack>& type);

    /// Units a second.
    float ProjectileSpeed() const { return _speed; }

protected:
    void TriggerAttack() override;

    /// Launches one at the target.
    virtual Ref<Projectile> GetProjectile();
    virtual void CleanupProjectileOnLand(Projectile& projectile);
    virtual void SetupProjectile(Projectile& projectile);

    Transform& Origin() const;
    Ref<ProjectileVisual> Visual() const { return _visual; }
    float FlightTime() const;

private:
    void OnProjectileLanded(Projectile& projectile, Vec3 position);

    float _speed = 1;
    Ref<ProjectileVisual> _visual;
    /// The attacker itself when empty.
    Ref<Transform> _origin;
};

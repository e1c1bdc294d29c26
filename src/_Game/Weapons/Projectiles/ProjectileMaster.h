#pragma once

#include "PlinkardTools/Core/DesignPatterns/Singleton.h"
#include "_Game/Actors/Pools/Cluster.h"
#include "_Game/Boot/Clocks/Chronos.h"
#include "_Game/Toolkit.h"
#include "_Game/Weapons/Projectiles/Projectile.h"

/// The one pool of projectiles, for the player's weapons, the mobs' attacks and ricochets. Durations are seconds.
class ProjectileMaster final : public Singleton<ProjectileMaster> {
public:
    static void Describe(TypeBuilder<ProjectileMaster>& type);

    Ref<Projectile> LaunchLinear(Vec3 origin, Vec3 direction, float distance, float duration);
    Ref<Projectile> LaunchLinearToPosition(Vec3 origin, Vec3 target, float duration);
    /// Homes on the target as it moves.
    Ref<Projectile> LaunchLinearToTarget(Vec3 origin, Ref<Transform> target, float duration);
    Ref<Projectile> LaunchCurved(Vec3 origin, Vec3 target, float duration, int jumps);

    void Recycle(Ref<Projectile> projectile) { _projectilePool.Recycle(projectile); }

    /// Those in flight.
    const std::vector<Ref<Projectile>>& Projectiles() const { return _projectilePool.Instances(); }

    /// The "Projectile" clock. Flights do not follow it.
    const std::shared_ptr<qelt::Chronos::Clock>& Clock() const { return _clock; }
    /// Eases the clock to that rate.
    void SetRate(float timeRate, float duration);
    void SetRate(float timeRate);

private:
    void OnCreate() override;

    Ref<Projectile> Take(Vec3 origin);
    void ApplyRate(float timeRate);

    Ref<Projectile> _projectileTemplate;
    Cluster<Projectile> _projectilePool;
    std::shared_ptr<qelt::Chronos::Clock> _clock;
    Tween _tweener;
    float _timeRate = 1;
};

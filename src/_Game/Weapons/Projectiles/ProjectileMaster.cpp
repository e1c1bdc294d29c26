/*
 * Launches projectiles from one pool and sets the rate of a clock. Each launch takes a projectile,
 * initializes it at the origin and starts its flight, so the caller receives it already under way
 * and then sets it up. Both rate setters end the ease before them and go through `ApplyRate`.
 */
#include "_Game/Weapons/Projectiles/ProjectileMaster.h"

#include "Engine/Tween/Tweens.h"

REGISTER_TYPE(ProjectileMaster);

void ProjectileMaster::Describe(TypeBuilder<ProjectileMaster>& type)
{
    type.Base<Singleton>();
    type.Field("_projectileTemplate", &ProjectileMaster::_projectileTemplate).With(Required{});
}

void ProjectileMaster::OnCreate()
{
    Singleton::OnCreate();
    _clock = qelt::Chronos::CreateClock("Projectile", 1);
    _projectilePool = {_projectileTemplate, GetTransform()};
}

Ref<Projectile> ProjectileMaster::LaunchLinear(Vec3 origin, Vec3 direction, float distance, float duration)
{
    const Ref<Projectile> projectile = Take(origin);
    projectile->MoveLinear(direction, distance, duration);
    return projectile;
}

Ref<Projectile> ProjectileMaster::LaunchLinearToPosition(Vec3 origin, Vec3 target, float duration)
{
    const Ref<Projectile> projectile = Take(origin);
    projectile->MoveToPosition(target, duration);
    return projectile;
}

Ref<Projectile> ProjectileMaster::LaunchLinearToTarget(Vec3 origin, Ref<Transform> target, float duration)
{
    const Ref<Projectile> projectile = Take(origin);
    projectile->MoveToTarget(target, duration);
    return projectile;
}

Ref<Projectile> ProjectileMaster::LaunchCurved(Vec3 origin, Vec3 target, float duration, int jumps)
{
    const Ref<Projectile> projectile = Take(origin);
    projectile->MoveCurved(target, duration, jumps);
    return projectile;
}

Ref<Projectile> ProjectileMaster::Take(Vec3 origin)
{
    const Ref<Projectile> projectile = _projectilePool.Get();
    // Has to precede the move, which measures from the present position, and the caller's
    // subscriptions, which it would clear.
    projectile->Initialize(origin);
    return projectile;
}

void ProjectileMaster::SetRate(float timeRate, float duration)
{
    _tweener.Kill();
    // Starts from the rate last applied: an ease from 1 to 0 that is cut short at 0.5 goes on from
    // 0.5.
    _tweener = Tweens::Value(this, _timeRate, timeRate, duration, &ProjectileMaster::ApplyRate);
}

void ProjectileMaster::SetRate(float timeRate)
{
    // A running ease would overwrite the new rate at its next step.
    _tweener.Kill();
    ApplyRate(timeRate);
}

void ProjectileMaster::ApplyRate(float timeRate)
{
    _timeRate = timeRate;
    _clock->TimeRate = timeRate;
}

/*
 * Fires a projectile at the target and deals the damage when it lands, not when it leaves.
 * TriggerAttack launches it and subscribes OnProjectileLanded; the landing hurts the target and
 * ends the subscription.
 */
#include "_Game/Actors/Attacks/RangeAttack.h"

#include "Engine/Engine.h"
#include "_Game/Actors/Pawns/Pawn.h"
#include "_Game/Weapons/Projectiles/ProjectileMaster.h"
#include "_Game/Weapons/Projectiles/ProjectileVisual.h"

REGISTER_TYPE(RangeAttack);

namespace {

/// Metres a second of the projectile. Slower, it hangs in the air for the whole fight, and near 0 it never lands;
/// faster, it lands in the frame that it leaves.
constexpr Range ProjectileSpeeds{1, 100};

} // namespace

void RangeAttack::Describe(TypeBuilder<RangeAttack>& type)
{
    type.Base<PawnAttack>();
    type.Field("_speed", &RangeAttack::_speed).With(ProjectileSpeeds);
    type.Field("_visual", &RangeAttack::_visual).With(Optional{});
    type.Field("_origin", &RangeAttack::_origin).With(Optional{});
}

void RangeAttack::TriggerAttack()
{
    // Comes first because GetProjectile and FlightTime both dereference the target.
    if (!HasTarget())
        return;
    SetupProjectile(*GetProjectile());
    PlayDamageAudio();
    PawnAttack::TriggerAttack();
}

Ref<Projectile> RangeAttack::GetProjectile()
{
    return ProjectileMaster::Instance()->LaunchCurved(Origin().Position(), Target()->WorldPosition(), FlightTime(), 1);
}

void RangeAttack::SetupProjectile(Projectile& projectile)
{
    // Carries the damage: an override that leaves this out launches a projectile that hurts
    // nobody.
    projectile.Landed.Add(this, &RangeAttack::OnProjectileLanded);
    projectile.Pierce = false;
    projectile.Searching = false;
    if (_visual)
        projectile.SetVisual(_visual);
}

void RangeAttack::OnProjectileLanded(Projectile& projectile, Vec3)
{
    // The target may be gone by the end of the flight; the handler is still removed then.
    if (HasTarget())
        InflictDamage();
    CleanupProjectileOnLand(projectile);
}

void RangeAttack::CleanupProjectileOnLand(Projectile& projectile)
{
    projectile.Landed.Remove(this, &RangeAttack::OnProjectileLanded);
}

Transform& RangeAttack::Origin() const
{
    return _origin ? *_origin : Attacker().GetTransform();
}

float RangeAttack::FlightTime() const
{
    // At a distance of 20 and a speed of 10 the flight takes 2 seconds.
    return glm::distance(Attacker().WorldPosition(), Target()->WorldPosition()) / _speed;
}

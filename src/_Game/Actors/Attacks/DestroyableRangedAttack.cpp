/*
 * Shows a projectile in the hand during the wind-up, then launches one that carries a pawn with
 * health while it flies. Tick creates the held visual, and the throw, the end of the attack or
 * disabling the component clears it. SetupProjectile attaches the pawn and its health ring, and
 * RemovePawn strips them when the pawn dies, the projectile lands or its next flight initialises
 * it.
 */
#include "_Game/Actors/Attacks/DestroyableRangedAttack.h"

#include "Engine/Engine.h"
#include "_Game/Actors/Pawns/Pawn.h"
#include "_Game/Hud/Health/PawnHealthCircle.h"
#include "_Game/Levels/Formulas/Operator.h"
#include "_Game/Weapons/Projectiles/ProjectileMaster.h"
#include "_Game/Weapons/Projectiles/ProjectileVisual.h"

REGISTER_TYPE(DestroyableRangedAttack);

namespace {

/// Leaves the projectile as the pool gave it. Switched off first, as it may fly again before the frame ends.
void RemovePawn(Projectile& projectile)
{
    // Inactive rings are searched too, or a hidden one would stay on the projectile into its next
    // flight.
    for (const Ref<PawnHealthCircle> ring : projectile.GetComponentsInChildren<PawnHealthCircle>(Inactive::Include)) {
        ring->GetSceneObject().SetActive(false);
        Destroy(ring->GetSceneObject());
    }
    for (const Ref<Pawn> pawn : projectile.GetComponents<Pawn>()) {
        pawn->SetEnabled(false);
        Destroy(pawn);
    }
}

} // namespace

void DestroyableRangedAttack::Describe(TypeBuilder<DestroyableRangedAttack>& type)
{
    type.Base<RangeAttack>();
    type.Field("_projectileAppearInHandTime", &DestroyableRangedAttack::_projectileAppearInHandTime)
        .With(Ranges::Fraction);
    type.Field("_healthCircle", &DestroyableRangedAttack::_healthCircle).With(Optional{});
    type.Field("_projectileHealth", &DestroyableRangedAttack::_projectileHealth).With(Range{0, Operator::LargestTerm});
    type.Field("_projectileRadius", &DestroyableRangedAttack::_projectileRadius).With(Range{0.1, 10});
}

void DestroyableRangedAttack::Tick(float progression)
{
    RangeAttack::Tick(progression);
    // PawnAttack strikes only once progress is above the trigger time, so a window that closes at
    // that time cannot refill the hand after the throw.
    const bool isWindingUp = progression >= _projectileAppearInHandTime && progression <= TriggerTime();
    if (isWindingUp && !_projectileVisualInstance && Visual())
        _projectileVisualInstance = Instantiate(Visual(), Origin());
}

void DestroyableRangedAttack::End()
{
    RangeAttack::End();
    EmptyHand();
}

void DestroyableRangedAttack::EmptyHand()
{
    // The member is emptied before the visual is destroyed, so a throw followed by End and then
    // OnDisable destroys it once.
    if (const Ref<ProjectileVisual> held = std::exchange(_projectileVisualInstance, {}))
        Destroy(held->GetSceneObject());
}

Ref<Projectile> DestroyableRangedAttack::GetProjectile()
{
    // Needs a target, which is dereferenced unchecked; PawnAttack::Tick returns before the hit
    // without one. The target's position is read here, at the launch.
    return ProjectileMaster::Instance()->LaunchLinearToPosition(Origin().Position(), Target()->WorldPosition(),
                                                                FlightTime());
}

void DestroyableRangedAttack::SetupProjectile(Projectile& projectile)
{
    EmptyHand();
    RangeAttack::SetupProjectile(projectile);

    const Ref<Pawn> pawn = projectile.AddComponent<Pawn>();
    pawn->Died.Add(&projectile, [&projectile] {
        RemovePawn(projectile);
        projectile.Stop();
    });
    pawn->SetMaxHealth(_projectileHealth);
    pawn->SetRadius(_projectileRadius);
    pawn->Initialize();
    pawn->SetFaction(Pawn::OpponentFaction);
    // Made a child of the pawn's transform, which is how RemovePawn finds the ring again.
    if (_healthCircle)
        Instantiate(_healthCircle, pawn->GetTransform())->OnInitialized(*pawn);

    // A run that ends stops the projectile in the air, and its next flight may be a bullet's.
    projectile.Initialized.Add(pawn.Get(), [&projectile] { RemovePawn(projectile); });
}

void DestroyableRangedAttack::CleanupProjectileOnLand(Projectile& projectile)
{
    RangeAttack::CleanupProjectileOnLand(projectile);
    RemovePawn(projectile);
}

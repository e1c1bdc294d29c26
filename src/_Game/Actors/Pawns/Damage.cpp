/*
 * Hands this same object to the target first, so that what the target writes into it, such as
 * `Fatal`, is there when the number is shown.
 */
#include "_Game/Actors/Pawns/Damage.h"

#include "_Game/Actors/Pawns/Pawn.h"
#include "_Game/Hud/Floating/FloaDamage.h"

Damage::Damage(Ref<Pawn> damager, Ref<Pawn> target, float amount, bool critical, DamageLibrary::DamageType type,
               Vec2 direction, bool isDot)
    : Amount(amount), Critical(critical), Type(type), Damager(damager), Target(target), Direction(direction),
      IsDamageOverTime(isDot)
{}

void Damage::Trigger()
{
    Target->TakeDamage(*this);
    if (const auto numbers = FloaDamage::Instance())
        numbers->ShowDamage(*this);
}

/*
 * Heals the target first, so that `Over` is settled before the number is shown.
 */
#include "_Game/Actors/Pawns/Heal.h"

#include "_Game/Actors/Pawns/Pawn.h"
#include "_Game/Hud/Floating/FloaDamage.h"

void Heal::Trigger()
{
    Target->TakeHeal(*this);
    if (const auto numbers = FloaDamage::Instance())
        numbers->ShowHeal(*this);
}

/*
 * Turns the attack state into a death without experience, and restores the experience whenever it
 * is enabled.
 */
#include "_Game/Actors/Mobs/BoomerMob.h"

#include "_Game/Actors/Pawns/PawnMove.h"

REGISTER_TYPE(BoomerMob);

void BoomerMob::OnEnable()
{
    SetGiveExperience(true);
    Mob::OnEnable();
}

void BoomerMob::EnterAttackState()
{
    Move()->StopMoving();
    SetGiveExperience(false);
    Kill();
}

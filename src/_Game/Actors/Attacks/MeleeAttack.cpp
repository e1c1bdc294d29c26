#include "_Game/Actors/Attacks/MeleeAttack.h"

REGISTER_TYPE(MeleeAttack);

void MeleeAttack::TriggerAttack()
{
    if (!HasTarget())
        return;
    InflictDamage();
    PlayDamageAudio();
    PawnAttack::TriggerAttack();
}

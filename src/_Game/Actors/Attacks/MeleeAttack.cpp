#include "_Game/Actors/Attacks/MeleeAttack.h"

#include "Engine/Engine.h"

#include <fmt/format.h>

REGISTER_TYPE(MeleeAttack);

void MeleeAttack::Describe(TypeBuilder<MeleeAttack>& type)
{
    type.Base<PawnAttack>();
    type.Check(&MeleeAttack::Check);
}

// PawnAttack declares the range of every attack, which a shot may carry far; a melee one is held to arm's length here.
void MeleeAttack::Check() const
{
    if (RangeMetres() > LongestReach)
        throw Limits::FieldFault("_range", fmt::format("must be at most {} m for a melee attack", LongestReach));
}

void MeleeAttack::TriggerAttack()
{
    if (!HasTarget())
        return;
    InflictDamage();
    PlayDamageAudio();
    PawnAttack::TriggerAttack();
}

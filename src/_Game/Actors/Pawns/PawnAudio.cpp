/*
 * Listens to the damage event of the pawn beside it, and removes itself if there is none.
 */
#include "_Game/Actors/Pawns/PawnAudio.h"

#include "Engine/Engine.h"
#include "PlinkardTools/AudioManager/AudioData.h"
#include "_Game/Actors/Pawns/Pawn.h"

REGISTER_TYPE(PawnAudio);

void PawnAudio::Describe(TypeBuilder<PawnAudio>& type)
{
    type.Field("_damageAudio", &PawnAudio::_damageAudio).With(Optional{});
    type.Field("_deathAudio", &PawnAudio::_deathAudio).With(Optional{});
}

void PawnAudio::OnCreate()
{
    if (const auto pawn = GetComponent<Pawn>())
        pawn->Damaged.Add(this, &PawnAudio::OnDamaged);
    else
        Destroy(this);
}

void PawnAudio::OnDamaged(Pawn&, Damage& damage)
{
    // `Fatal` is read during the event, so a listener that has already cleared it gets the
    // ordinary hurt sound.
    if (const auto sound = damage.Fatal ? _deathAudio : _damageAudio)
        sound->Play();
}

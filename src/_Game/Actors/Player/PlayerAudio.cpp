/*
 * Gives the player's events their sounds: on creation it subscribes to turns, attempts at a
 * perfect reload and new ranks, and each handler picks its sound when the event arrives.
 */
#include "_Game/Actors/Player/PlayerAudio.h"

#include "Engine/Engine.h"
#include "PlinkardTools/AudioManager/AudioData.h"
#include "_Game/Actors/Pawns/PawnRank.h"
#include "_Game/Actors/Player/Player.h"

REGISTER_TYPE(PlayerAudio);

namespace {

void Play(Ref<AudioData> sound)
{
    // The sounds are optional fields, and one that was left empty ends here in silence.
    if (sound)
        sound->Play();
}

} // namespace

void PlayerAudio::Describe(TypeBuilder<PlayerAudio>& type)
{
    type.Field("_player", &PlayerAudio::_player).With(Required{});
    type.Field("_rankupAudio", &PlayerAudio::_rankupAudio).With(Optional{});
    type.Field("_turnStartAudio", &PlayerAudio::_turnStartAudio).With(Optional{});
    type.Field("_turnEndAudio", &PlayerAudio::_turnEndAudio).With(Optional{});
    type.Field("_successPerfectReload", &PlayerAudio::_successPerfectReload).With(Optional{});
    type.Field("_failedPerfectReload", &PlayerAudio::_failedPerfectReload).With(Optional{});
}

void PlayerAudio::OnCreate()
{
    if (!_player) {
        // Without a player there is nothing to listen to, so the whole scene object goes, not just
        // this component.
        Destroy(GetSceneObject());
        return;
    }
    _player->Turned.Add(this, [this](bool completed) { Play(completed ? _turnEndAudio : _turnStartAudio); });
    _player->Perfected.Add(this,
                           [this](bool success) { Play(success ? _successPerfectReload : _failedPerfectReload); });
    // `Rank()` dereferences the player's own field, so the player needs its rank part by the time
    // this component is created.
    _player->Rank().Ranked.Add(this, [this] { Play(_rankupAudio); });
}

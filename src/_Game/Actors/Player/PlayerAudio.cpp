#include "_Game/Actors/Player/PlayerAudio.h"

#include "Engine/Engine.h"
#include "PlinkardTools/AudioManager/AudioData.h"
#include "_Game/Actors/Pawns/PawnRank.h"
#include "_Game/Actors/Player/Player.h"

REGISTER_TYPE(PlayerAudio);

namespace {

void Play(Ref<AudioData> sound)
{
    if (sound)
        sound->Play();
}

} // namespace

void PlayerAudio::Describe(TypeBuilder<PlayerAudio>& type)
{
    type.Field("_player", &PlayerAudio::_player);
    type.Field("_rankupAudio", &PlayerAudio::_rankupAudio);
    type.Field("_turnStartAudio", &PlayerAudio::_turnStartAudio);
    type.Field("_turnEndAudio", &PlayerAudio::_turnEndAudio);
    type.Field("_successPerfectReload", &PlayerAudio::_successPerfectReload);
    type.Field("_failedPerfectReload", &PlayerAudio::_failedPerfectReload);
}

void PlayerAudio::OnCreate()
{
    if (!_player) {
        Destroy(GetSceneObject());
        return;
    }
    _player->Turned.Add(this, [this](bool completed) { Play(completed ? _turnEndAudio : _turnStartAudio); });
    _player->Perfected.Add(this,
                           [this](bool success) { Play(success ? _successPerfectReload : _failedPerfectReload); });
    _player->Rank().Ranked.Add(this, [this] { Play(_rankupAudio); });
}

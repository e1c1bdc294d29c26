#include "_Game/Actors/Player/PlayerCombo.h"

#include "Engine/Engine.h"
#include "PlinkardTools/AudioManager/AudioObject.h"

REGISTER_TYPE(PlayerCombo);

void PlayerCombo::Describe(TypeBuilder<PlayerCombo>& type)
{
    type.Field("_comboAudio", &PlayerCombo::_comboAudio);
    type.Field("_active", &PlayerCombo::_active);
    type.Field("_gain", &PlayerCombo::_gain);
    type.Field("_max", &PlayerCombo::_max);
}

void PlayerCombo::Up()
{
    if (!_active)
        return;
    _count = std::min(_count + 1, _max);
    Sound();
    Changed.Raise(Multiplier());
}

void PlayerCombo::Reset()
{
    _count = 0;
    Changed.Raise(Multiplier());
}

void PlayerCombo::Sound()
{
    if (!_comboAudio)
        return;
    if (const auto playing = _comboAudio->Play())
        playing->ChangePitch(Multiplier());
}

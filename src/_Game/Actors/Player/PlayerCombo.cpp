#include "_Game/Actors/Player/PlayerCombo.h"

#include "Engine/Engine.h"
#include "PlinkardTools/AudioManager/AudioObject.h"

REGISTER_TYPE(PlayerCombo);

namespace {

/// A full combo multiplies the damage by the gain times `MostSteps`, plus one, and pitches its sound as high.
constexpr int MostSteps = 100;

} // namespace

void PlayerCombo::Describe(TypeBuilder<PlayerCombo>& type)
{
    type.Field("_comboAudio", &PlayerCombo::_comboAudio).With(Optional{});
    type.Field("_active", &PlayerCombo::_active);
    type.Field("_gain", &PlayerCombo::_gain).With(Ranges::Fraction);
    type.Field("_max", &PlayerCombo::_max).With(Range{0, MostSteps});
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

/*
 * Keeps three player options in the user save and puts each change into effect at once. A setter
 * first tells the audio channels or the haptics, then hands the value to Store, which writes the
 * save; the getters read that same save. The toggles are built from both.
 */
#include "_Game/Saves/GameOptionsService.h"

#include "PlinkardTools/AudioManager/AudioManager.h"
#include "PlinkardTools/Core/Helpers/Haptics.h"
#include "_Game/Saves/SaveMaster.h"
#include "_Game/Saves/UserSave.h"

namespace GameOptionsService {

namespace {

using PlinkardTools::AudioManager::AudioChannelTags;
using PlinkardTools::AudioManager::AudioManager;

const GameOptionData& Options()
{
    return SaveMaster::GetSave<UserSave>()->GameOptions;
}

// The member pointer picks the option, so one function serves all three setters.
void Store(bool GameOptionData::*option, bool value)
{
    const auto save = SaveMaster::GetSave<UserSave>();
    save->GameOptions.*option = value;
    save->Save();
}

} // namespace

bool IsSoundMuted()
{
    return Options().IsSoundMuted;
}

bool IsMusicMuted()
{
    return Options().IsMusicMuted;
}

bool HapticsEnabled()
{
    return Options().HapticsEnabled;
}

void MuteSound(bool value)
{
    for (const AudioChannelTags tag : {AudioChannelTags::Voice, AudioChannelTags::UI, AudioChannelTags::Sfx})
        AudioManager::MuteChannelsByTag(value, tag);
    Store(&GameOptionData::IsSoundMuted, value);
}

void MuteMusic(bool value)
{
    AudioManager::MuteChannelsByTag(value, AudioChannelTags::Music);
    Store(&GameOptionData::IsMusicMuted, value);
}

void EnableHaptics(bool value)
{
    PlinkardTools::Core::Helpers::Haptics::UseHaptics = value;
    Store(&GameOptionData::HapticsEnabled, value);
}

bool ToggleSound()
{
    MuteSound(!IsSoundMuted());
    return IsSoundMuted();
}

bool ToggleMusic()
{
    MuteMusic(!IsMusicMuted());
    return IsMusicMuted();
}

// Here true means on, while for the two mutes it means silent: from the default true, this stores
// and returns false.
bool ToggleHaptics()
{
    EnableHaptics(!HapticsEnabled());
    return HapticsEnabled();
}

} // namespace GameOptionsService

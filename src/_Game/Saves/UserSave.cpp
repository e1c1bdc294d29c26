/*
 * Describes, resets and repairs the save that holds the session count, the time of last play and
 * the options.
 */
#include "_Game/Saves/UserSave.h"

#include <algorithm>

REGISTER_TYPE(UserSave);

void GameOptionData::Describe(TypeBuilder<GameOptionData>& type)
{
    type.Field("IsSoundMuted", &GameOptionData::IsSoundMuted);
    type.Field("IsMusicMuted", &GameOptionData::IsMusicMuted);
    type.Field("HapticsEnabled", &GameOptionData::HapticsEnabled);
}

void UserSave::Describe(TypeBuilder<UserSave>& type)
{
    type.Base<ConfiguredSaveData>();
    type.Field("SessionCount", &UserSave::SessionCount).With(Range{0, MaxLoadedCount});
    type.Field("LastTimePlayed", &UserSave::LastTimePlayed);
    type.Field("GameOptions", &UserSave::GameOptions);
}

// A reset save counts as played just now, with sound and music unmuted and haptics on.
void UserSave::ResetData()
{
    SessionCount = 0;
    LastTimePlayed.Set(DateTime::Now());
    GameOptions.Reset();
}

void UserSave::OnAfterLoad()
{
    // A loaded -3 becomes 0.
    SessionCount = std::clamp(SessionCount, 0, MaxLoadedCount);
}

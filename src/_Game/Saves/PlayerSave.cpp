/*
 * Holds the player's progress and the mobs already met. Changes stay in memory until Save is
 * called; of the methods here, only TryAddMob does that itself.
 */
#include "_Game/Saves/PlayerSave.h"

#include "_Game/Actors/Mobs/MobData.h"

#include <algorithm>

REGISTER_TYPE(PlayerSave);

void PlayerSave::Describe(TypeBuilder<PlayerSave>& type)
{
    type.Base<ConfiguredSaveData>();
    type.Field("LevelToLoad", &PlayerSave::LevelToLoad).With(Range{0, MaxLoadedCount});
    type.Field("TutorialCompleted", &PlayerSave::TutorialCompleted);
    type.Field("LevelUnlocked", &PlayerSave::LevelUnlocked).With(Range{0, MaxLoadedCount});
    type.Field("mobs", &PlayerSave::mobs).With(Optional{});
}

// Kinds are matched by display name alone, so two that share a name count as one, and a renamed
// one counts as new.
bool PlayerSave::HasMob(const MobData& mobData) const
{
    return std::ranges::count(mobs, mobData.DisplayName()) > 0;
}

bool PlayerSave::TryAddMob(const MobData& mobData)
{
    if (HasMob(mobData))
        return false;
    mobs.push_back(mobData.DisplayName());
    Save();
    return true;
}

void PlayerSave::ResetData()
{
    LevelToLoad = 0;
    TutorialCompleted = false;
    LevelUnlocked = 0;
    mobs.clear();
}

void PlayerSave::OnAfterLoad()
{
    // Below 0 even the first level would be locked, and nothing could ever unlock it.
    LevelUnlocked = std::max(LevelUnlocked, 0);
}

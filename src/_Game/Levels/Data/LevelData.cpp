/*
 * Binds a level asset's fields to their names and limits, and answers whether the level may be
 * played. That answer weighs two debug switches against the player's save, where progress is a
 * place in the level library.
 */
#include "_Game/Levels/Data/LevelData.h"

#include "_Game/Levels/Data/LevelLibrary.h"
#include "_Game/Levels/GameManager.h"
#include "_Game/Levels/Rewards/Reward.h"
#include "_Game/Levels/Waves/ArenaData.h"
#include "_Game/Saves/PlayerSave.h"
#include "_Game/Saves/SaveMaster.h"

REGISTER_TYPE(LevelData);

namespace {

/// With an arena's own, which multiplies it, up to a thousand times a mob's health.
constexpr double MostDifficulty = 10;

} // namespace

void LevelData::Describe(TypeBuilder<LevelData>& type)
{
    type.Field("DisplayName", &LevelData::DisplayName);
    type.Field("MapData", &LevelData::MapData).With(Required{});
    type.Field("Difficulty", &LevelData::Difficulty).With(Range{0, MostDifficulty});
    type.Field("DayNight", &LevelData::DayNight).With(Range{0, 1});
    type.Field("Arenas", &LevelData::Arenas).With(Required{});
    type.Field("Rewards", &LevelData::Rewards).With(Optional{});
    type.Field("_debugAlwaysUnlocked", &LevelData::_debugAlwaysUnlocked);
    type.Field("_debugAlwaysLocked", &LevelData::_debugAlwaysLocked);
}

int LevelData::SaveId() const
{
    return GameManager::Library()->Levels()->GetLevelIndex(*this).value_or(-1);
}

bool LevelData::Unlocked() const
{
    if (_debugAlwaysLocked)
        return false;
    // LevelUnlocked is the highest open place, so at 2 the levels at 0, 1 and 2 are open and the
    // one at 3 is not.
    return _debugAlwaysUnlocked || SaveMaster::GetSave<PlayerSave>()->LevelUnlocked >= SaveId();
}

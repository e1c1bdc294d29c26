/*
 * Describes the saved rank and experience, resets them to a new player's, and clamps what was
 * loaded.
 */
#include "_Game/Levels/Rank/RankSave.h"

#include "_Game/Levels/Rank/RankMaster.h"

#include <algorithm>

REGISTER_TYPE(RankSave);

void RankSave::Describe(TypeBuilder<RankSave>& type)
{
    type.Base<ConfiguredSaveData>();
    type.Field("Rank", &RankSave::Rank).With(Ranks);
    type.Field("Experience", &RankSave::Experience).With(Range::AtLeast(0));
}

void RankSave::ResetData()
{
    Rank = 1;
    Experience = 0;
}

void RankSave::OnAfterLoad()
{
    const auto highest = static_cast<int>(Ranks.max);
    Rank = std::clamp(Rank, static_cast<int>(Ranks.min), highest);
    // The cap is what the highest rank takes, not the loaded one, so experience above the loaded
    // rank's own need is kept for later checks to use up.
    Experience = std::clamp(Experience, 0.0f, RankMaster::GetExperienceRequireAt(highest));
}

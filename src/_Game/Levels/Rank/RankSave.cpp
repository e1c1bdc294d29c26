#include "_Game/Levels/Rank/RankSave.h"

#include "_Game/Levels/Rank/RankMaster.h"

#include <algorithm>

REGISTER_TYPE(RankSave);

void RankSave::Describe(TypeBuilder<RankSave>& type)
{
    type.Base<ConfiguredSaveData>();
    type.Field("Rank", &RankSave::Rank);
    type.Field("Experience", &RankSave::Experience);
}

void RankSave::ResetData()
{
    Rank = 1;
    Experience = 0;
}

void RankSave::OnAfterLoad()
{
    // Far beyond what play can reach, and still short of where the experience that a rank takes overflows.
    constexpr int MaxRank = 99;

    Rank = std::clamp(Rank, 1, MaxRank);
    Experience = std::clamp(Experience, 0.0f, RankMaster::GetExperienceRequireAt(MaxRank));
}

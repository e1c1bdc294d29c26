#include "_Game/Levels/Rank/RankSave.h"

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

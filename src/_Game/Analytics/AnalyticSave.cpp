/*
 * Resets the save's two totals and forces loaded ones into range, so that a negative playtime
 * becomes 0 and attempts stay within 0 and MaxLoadedCount.
 */
#include "_Game/Analytics/AnalyticSave.h"

#include <algorithm>

REGISTER_TYPE(AnalyticSave);

void AnalyticSave::Describe(TypeBuilder<AnalyticSave>& type)
{
    type.Base<ConfiguredSaveData>();
    type.Field("Playtime", &AnalyticSave::Playtime).With(Range::AtLeast(0));
    type.Field("Attempts", &AnalyticSave::Attempts).With(Range{0, MaxLoadedCount});
}

void AnalyticSave::ResetData()
{
    Playtime = 0;
    Attempts = 0;
}

void AnalyticSave::OnAfterLoad()
{
    Playtime = std::max(Playtime, 0.0f);
    Attempts = std::clamp(Attempts, 0, MaxLoadedCount);
}

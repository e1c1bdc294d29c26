#include "_Game/Analytics/AnalyticSave.h"

REGISTER_TYPE(AnalyticSave);

void AnalyticSave::Describe(TypeBuilder<AnalyticSave>& type)
{
    type.Base<ConfiguredSaveData>();
    type.Field("Playtime", &AnalyticSave::Playtime);
    type.Field("Attempts", &AnalyticSave::Attempts);
}

void AnalyticSave::ResetData()
{
    Playtime = 0;
    Attempts = 0;
}

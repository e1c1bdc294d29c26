#include "_Game/Actors/Mobs/MobData.h"

REGISTER_TYPE(MobData);

void MobData::Describe(TypeBuilder<MobData>& type)
{
    type.Field("DisplayName", &MobData::_displayName);
}

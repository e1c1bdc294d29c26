#include "_Game/Actors/Mobs/MobData.h"

#include "Engine/Graphics/Images/Sprite.h"
#include "_Game/Actors/Mobs/Mob.h"
#include "_Game/Weapons/Effects/EffectData.h"

REGISTER_TYPE(MobData);

void MobData::Describe(TypeBuilder<MobData>& type)
{
    type.Field("DisplayName", &MobData::_displayName);
    type.Field("Icon", &MobData::_icon);
    type.Field("ShowAppearance", &MobData::_showAppearance);
    type.Field("Prefab", &MobData::_prefab);
    type.Field("Health", &MobData::_health);
    type.Field("Damage", &MobData::_damage);
    type.Field("Experience", &MobData::_experience);
    type.Field("Effects", &MobData::_effects);
}

#include "_Game/Actors/Mobs/MobData.h"

#include "Engine/Graphics/Images/Sprite.h"
#include "_Game/Actors/Mobs/Mob.h"
#include "_Game/Weapons/Effects/EffectData.h"

REGISTER_TYPE(MobData);

void MobData::Describe(TypeBuilder<MobData>& type)
{
    type.Field("DisplayName", &MobData::_displayName);
    type.Field("Icon", &MobData::_icon).With(Optional{});
    type.Field("ShowAppearance", &MobData::_showAppearance);
    type.Field("Prefab", &MobData::_prefab).With(Required{});
    type.Field("Health", &MobData::_health).With(Range{0, Operator::LargestTerm});
    type.Field("Damage", &MobData::_damage).With(Range{0, Operator::LargestTerm});
    type.Field("Experience", &MobData::_experience).With(Range{0, Operator::LargestTerm});
    type.Field("Effects", &MobData::_effects).With(Optional{});
}

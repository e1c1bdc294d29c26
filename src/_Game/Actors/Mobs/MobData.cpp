#include "_Game/Actors/Mobs/MobData.h"

#include "Engine/Graphics/Images/Sprite.h"
#include "_Game/Actors/Mobs/Mob.h"
#include "_Game/Weapons/Effects/EffectData.h"

REGISTER_TYPE(MobData);

namespace {

/// Each term of a mob's health. The game's boss has 85, and 15 an arena and 40 a level more; the strongest build
/// still brings down one of some thousands within a level, but one of a million outlasts any, and a boss that cannot
/// hurt a careful player would keep him in its arena for ever.
constexpr Range HealthTerms{0, 2000};

} // namespace

void MobData::Describe(TypeBuilder<MobData>& type)
{
    type.Field("DisplayName", &MobData::_displayName);
    type.Field("Icon", &MobData::_icon).With(Optional{});
    type.Field("ShowAppearance", &MobData::_showAppearance);
    type.Field("Prefab", &MobData::_prefab).With(Required{});
    type.Field("Health", &MobData::_health).With(HealthTerms);
    type.Field("Damage", &MobData::_damage).With(Range{0, Operator::LargestTerm});
    type.Field("Experience", &MobData::_experience).With(Range{0, Operator::LargestTerm});
    type.Field("Effects", &MobData::_effects).With(Optional{});
}

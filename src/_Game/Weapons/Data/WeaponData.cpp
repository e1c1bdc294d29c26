#include "_Game/Weapons/Data/WeaponData.h"

#include "Engine/Animation/AnimatorOverrideController.h"
#include "Engine/Graphics/Images/Sprite.h"
#include "PlinkardTools/AudioManager/AudioData.h"
#include "_Game/Weapons/Data/AmmoData.h"
#include "_Game/Weapons/Effects/EffectData.h"
#include "_Game/Weapons/Projectiles/ProjectileVisual.h"
#include "_Game/Weapons/Runtime/WeaponVisual.h"

REGISTER_TYPE(WeaponData);

namespace {

constexpr int HighestTier = 4;

} // namespace

void WeaponData::Describe(TypeBuilder<WeaponData>& type)
{
    type.Field("Sprite", &WeaponData::_sprite);
    type.Field("Sound", &WeaponData::_sound);
    type.Field("Visual", &WeaponData::_visual);
    type.Field("AmmoVisual", &WeaponData::_ammoVisual);
    type.Field("Ammo", &WeaponData::_ammo);
    type.Field("AnimatorControllerOverrider", &WeaponData::_animatorControllerOverrider);
    type.Field("Haptic", &WeaponData::_haptic);
    type.Field("Screenshake", &WeaponData::_screenshake);
    type.Field("Color", &WeaponData::_color);
    type.Field("DisplayName", &WeaponData::_displayName);
    type.Field("WeaponType", &WeaponData::_weaponType);
    type.Field("UseMode", &WeaponData::_useMode);
    type.Field("FireMode", &WeaponData::_fireMode);
    type.Field("Angle", &WeaponData::_angle);
    type.Field("Count", &WeaponData::_count);
    type.Field("BulletMode", &WeaponData::_bulletMode);
    type.Field("ThrowJump", &WeaponData::_throwJump);
    type.Field("ThrowCurve", &WeaponData::_throwCurve);
    type.Field("LaunchSpeed", &WeaponData::_launchSpeed);
    type.Field("Tier", &WeaponData::Tier);
    type.Field("Damage", &WeaponData::_damage);
    type.Field("Range", &WeaponData::_range);
    type.Field("Speed", &WeaponData::_speed);
    type.Field("Thickness", &WeaponData::_thickness);
    type.Field("Reload", &WeaponData::_reload);
    type.Field("Force", &WeaponData::_force);
    type.Field("Magazine", &WeaponData::_magazine);
    type.Field("Zoom", &WeaponData::_zoom);
    type.Field("Pierce", &WeaponData::_pierce);
    type.Field("Effects", &WeaponData::_effects);
    type.Check(&WeaponData::Check);
}

void WeaponData::Check() const
{
    if (_bulletMode == BulletMode::LAUNCHED && _fireMode != FireMode::CLEAVE && _launchSpeed <= 0)
        throw std::invalid_argument("a launching weapon needs a LaunchSpeed above 0");
    if (Tier < 0 || Tier > HighestTier)
        throw std::invalid_argument("Tier must be from 0 to 4");
}

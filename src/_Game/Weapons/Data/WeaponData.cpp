#include "_Game/Weapons/Data/WeaponData.h"

#include "Engine/Animation/AnimatorOverrideController.h"
#include "Engine/Graphics/Images/Sprite.h"
#include "PlinkardTools/AudioManager/AudioData.h"
#include "_Game/Actors/Player/Rotator.h"
#include "_Game/Weapons/Data/AmmoData.h"
#include "_Game/Weapons/Effects/EffectData.h"
#include "_Game/Weapons/Projectiles/ProjectileVisual.h"
#include "_Game/Weapons/Runtime/WeaponVisual.h"

REGISTER_TYPE(WeaponData);

namespace {

constexpr int HighestTier = 4;
/// Each bullet of a shot is followed on its own.
constexpr int MostBulletsPerShot = 50;
/// The force of the camera's kick at each shot: stronger, the view leaves the arena.
constexpr double StrongestShake = 5;
/// How fast the aim sweeps while the weapon is held, in the player's rotator's units: as slow as its slowest aim, at
/// which a weapon can still follow the mobs, and as fast as its fastest.
constexpr Range AimSpeeds{Rotator::LeastDegreesPerSecond / Rotator::UnitSpeed,
                          Rotator::MostDegreesPerSecond / Rotator::UnitSpeed};
/// Seconds to reload: a weapon that takes longer leaves its player with nothing to do through a wave.
constexpr Range Reloads{0, 10};
/// Metres added to the camera's size. The camera is never made smaller than this takes away.
constexpr Range Zooms{-4, 10};

} // namespace

void WeaponData::Describe(TypeBuilder<WeaponData>& type)
{
    type.Field("Sprite", &WeaponData::_sprite).With(Optional{});
    type.Field("Sound", &WeaponData::_sound).With(Optional{});
    type.Field("Visual", &WeaponData::_visual).With(Optional{});
    type.Field("AmmoVisual", &WeaponData::_ammoVisual).With(Optional{});
    type.Field("Ammo", &WeaponData::_ammo).With(Required{});
    type.Field("AnimatorControllerOverrider", &WeaponData::_animatorControllerOverrider).With(Optional{});
    type.Field("Haptic", &WeaponData::_haptic);
    type.Field("Screenshake", &WeaponData::_screenshake).With(::Range{0, StrongestShake});
    type.Field("Color", &WeaponData::_color);
    type.Field("DisplayName", &WeaponData::_displayName);
    type.Field("WeaponType", &WeaponData::_weaponType);
    type.Field("UseMode", &WeaponData::_useMode);
    type.Field("FireMode", &WeaponData::_fireMode);
    type.Field("Angle", &WeaponData::_angle).With(::Range{0, 360});
    type.Field("Count", &WeaponData::_count).With(::Range{1, MostBulletsPerShot});
    type.Field("BulletMode", &WeaponData::_bulletMode);
    type.Field("ThrowJump", &WeaponData::_throwJump).With(Ranges::Free);
    type.Field("ThrowCurve", &WeaponData::_throwCurve);
    // Metres a second; one much faster lands before any mob it passes can be met.
    type.Field("LaunchSpeed", &WeaponData::_launchSpeed).With(::Range{0, 100});
    type.Field("Tier", &WeaponData::Tier).With(::Range{0, HighestTier});
    type.Field("Damage", &WeaponData::_damage).With(::Range::AtLeast(0));
    type.Field("Range", &WeaponData::_range).With(::Range::AtLeast(0));
    type.Field("Speed", &WeaponData::_speed).With(AimSpeeds);
    type.Field("Thickness", &WeaponData::_thickness).With(::Range::AtLeast(0));
    type.Field("Reload", &WeaponData::_reload).With(Reloads);
    type.Field("Force", &WeaponData::_force).With(Ranges::Free);
    type.Field("Magazine", &WeaponData::_magazine).With(::Range{1, MostRounds});
    type.Field("Zoom", &WeaponData::_zoom).With(Zooms);
    type.Field("Pierce", &WeaponData::_pierce);
    type.Field("Effects", &WeaponData::_effects).With(Optional{});
    type.Check(&WeaponData::Check);
}

void WeaponData::Check() const
{
    if (_bulletMode == BulletMode::LAUNCHED && _fireMode != FireMode::CLEAVE && _launchSpeed <= 0)
        throw Limits::FieldFault("LaunchSpeed", "must be above 0 for a launching weapon");
}

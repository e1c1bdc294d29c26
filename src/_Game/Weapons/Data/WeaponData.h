#pragma once

#include "Engine/Core/Math/Color.h"
#include "Engine/Core/Math/Curve.h"
#include "Engine/Scene/Asset.h"
#include "Engine/Services/HapticFeedback.h"
#include "_Game/Toolkit.h"
#include "_Game/Weapons/Data/WeaponEnums.h"

class AmmoData;
class AnimatorOverrideController;
class EffectData;
class ProjectileVisual;
class Sprite;
class WeaponVisual;

/// One tier of one weapon: how it is used, what it fires, its numbers and its looks. A `WeaponHandler` builds a live
/// `Weapon` from it.
class WeaponData final : public Asset {
public:
    static void Describe(TypeBuilder<WeaponData>& type);

    /// Each round of a magazine is drawn in the hud.
    static constexpr int MostRounds = 100;

    /// The weapon's identity, which all its tiers share. A wielder carries one weapon of each name.
    const std::string& DisplayName() const { return _displayName; }

    WeaponType GetWeaponType() const { return _weaponType; }
    UseMode GetUseMode() const { return _useMode; }
    FireMode GetFireMode() const { return _fireMode; }
    BulletMode GetBulletMode() const { return _bulletMode; }

    float Damage() const { return _damage; }
    int Magazine() const { return _magazine; }
    /// In seconds.
    float Reload() const { return _reload; }
    /// How fast the aim sweeps, in hundreds of degrees a second.
    float Speed() const { return _speed; }
    /// The reach of a cleave or of a full throw, and the length of the aim guide. Rays and launched projectiles
    /// always reach `Weapon::MAX_RANGE`.
    float Range() const { return _range; }
    /// The width of a ray, the radius of a launched projectile, or that of a full throw's blast.
    float Thickness() const { return _thickness; }
    /// The whole opening of a spread or a cleave, in degrees.
    float Angle() const { return _angle; }
    /// The shots in a spread.
    int Count() const { return _count; }
    /// In units a second.
    int LaunchSpeed() const { return _launchSpeed; }
    /// Whether rays and launched projectiles go on through what they hit.
    bool Pierce() const { return _pierce; }
    /// What every weapon built from it starts with.
    const std::vector<Ref<EffectData>>& Effects() const { return _effects; }

    Ref<Sprite> GetSprite() const { return _sprite; }
    Ref<WeaponVisual> Visual() const { return _visual; }
    /// The look of its projectiles.
    Ref<ProjectileVisual> AmmoVisual() const { return _ammoVisual; }
    Ref<AmmoData> Ammo() const { return _ammo; }
    Ref<AnimatorOverrideController> AnimatorControllerOverrider() const { return _animatorControllerOverrider; }
    HapticPreset Haptic() const { return _haptic; }
    /// The force of each shot's camera impulse.
    float Screenshake() const { return _screenshake; }
    /// Added to the camera's size while it is equipped.
    float Zoom() const { return _zoom; }

    // Notes for designers, which the game does not act on.
    Ref<AudioData> Sound() const { return _sound; }
    Color GetColor() const { return _color; }
    int ThrowJump() const { return _throwJump; }
    const Curve& ThrowCurve() const { return _throwCurve; }
    float Force() const { return _force; }

    /// From 0 to 4.
    int Tier = 0;

private:
    void Check() const;

    Ref<Sprite> _sprite;
    Ref<AudioData> _sound;
    Ref<WeaponVisual> _visual;
    Ref<ProjectileVisual> _ammoVisual;
    Ref<AmmoData> _ammo;
    Ref<AnimatorOverrideController> _animatorControllerOverrider;
    HapticPreset _haptic = HapticPreset::MediumImpact;
    float _screenshake = 0;
    Color _color = Color::White;
    std::string _displayName = "Weapon";
    WeaponType _weaponType = WeaponType::SEMI;
    UseMode _useMode = UseMode::TAP;
    FireMode _fireMode = FireMode::SINGLE;
    float _angle = 45;
    int _count = 1;
    BulletMode _bulletMode = BulletMode::HITSCAN;
    int _throwJump = 0;
    Curve _throwCurve;
    int _launchSpeed = 0;
    float _damage = 1;
    float _range = 4;
    float _speed = 1;
    float _thickness = 0.1f;
    float _reload = 2;
    float _force = 2;
    int _magazine = 3;
    float _zoom = 0;
    bool _pierce = false;
    std::vector<Ref<EffectData>> _effects;
};

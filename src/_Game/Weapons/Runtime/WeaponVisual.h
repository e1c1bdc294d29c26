#pragma once

#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Tween.h"
#include "_Game/Toolkit.h"

class ParticleSystem;
class Weapon;

/// The root of a weapon's model, which points along z. It flashes, sounds, kicks and draws traces as its weapon fires.
class WeaponVisual final : public Component {
public:
    static void Describe(TypeBuilder<WeaponVisual>& type);

    /// Follows that weapon for the rest of its life.
    void Initialize(Ref<Weapon> weapon);
    /// Seats the model in the hand.
    void ApplyOffset();

    void OnShot();
    void OnHitscaned(Vec2 direction, float range, float thickness);

private:
    void OnDestroy() override;

    void OnReloaded();
    void Kick();

    Ref<Transform> _transform;
    /// What kicks; its own transform by default.
    Ref<Transform> _pivot;
    /// The muzzle.
    Ref<Transform> _end;
    std::vector<Ref<ParticleSystem>> _shootEffects;
    Ref<AudioData> _shootAudio;
    /// Played when the magazine has been refilled.
    Ref<AudioData> _reloadedAudio;

    Vec3 _positionOffset{0};
    Vec3 _rotationOffset{0};
    Vec3 _scaleOffset{1};

    bool _traced = true;
    float _recoilDistance = 0.1f;
    float _recoilHeight = 0.05f;
    float _scaleBump = 1.1f;
    float _recoilDuration = 0.1f;
    float _returnDuration = 0.2f;

    Vec3 _initialPosition{0};
    Vec3 _initialScale{1};
    Tween _moveTween;
    Tween _scaleTween;
};

#include "_Game/Weapons/Runtime/WeaponVisual.h"

#include "Engine/Graphics/Effects/ParticleSystem.h"
#include "Engine/Tween/Tweens.h"
#include "PlinkardTools/AudioManager/AudioData.h"
#include "PlinkardTools/Core/DesignPatterns/CoroutineService.h"
#include "_Game/Weapons/Explosions/TraceMaster.h"
#include "_Game/Weapons/Runtime/Weapon.h"

REGISTER_TYPE(WeaponVisual);

void WeaponVisual::Describe(TypeBuilder<WeaponVisual>& type)
{
    type.Field("_transform", &WeaponVisual::_transform);
    type.Field("_pivot", &WeaponVisual::_pivot);
    type.Field("_end", &WeaponVisual::_end);
    type.Field("_shootEffects", &WeaponVisual::_shootEffects);
    type.Field("_shootAudio", &WeaponVisual::_shootAudio);
    type.Field("_reloadedAudio", &WeaponVisual::_reloadedAudio);
    type.Field("_positionOffset", &WeaponVisual::_positionOffset);
    type.Field("_rotationOffset", &WeaponVisual::_rotationOffset);
    type.Field("_scaleOffset", &WeaponVisual::_scaleOffset);
    type.Field("_traced", &WeaponVisual::_traced);
    type.Field("_recoilDistance", &WeaponVisual::_recoilDistance);
    type.Field("_recoilHeight", &WeaponVisual::_recoilHeight);
    type.Field("_scaleBump", &WeaponVisual::_scaleBump);
    type.Field("_recoilDuration", &WeaponVisual::_recoilDuration);
    type.Field("_returnDuration", &WeaponVisual::_returnDuration);
}

void WeaponVisual::Initialize(Ref<Weapon> weapon)
{
    if (!weapon)
        return;
    weapon->Shot.Add(this, &WeaponVisual::OnShot);
    weapon->Hitscaned.Add(this, &WeaponVisual::OnHitscaned);
    weapon->Reloaded.Add(this, &WeaponVisual::OnReloaded);

    if (!_pivot)
        _pivot = GetTransform();
    _initialPosition = _pivot->LocalPosition();
    _initialScale = _pivot->LocalScale();
    ApplyOffset();
}

void WeaponVisual::OnDestroy()
{
    _moveTween.Kill();
    _scaleTween.Kill();
}

void WeaponVisual::ApplyOffset()
{
    _transform->SetLocalPose(_positionOffset, FromEuler(_rotationOffset), _scaleOffset);
}

void WeaponVisual::OnShot()
{
    for (const Ref<ParticleSystem> effect : _shootEffects) {
        if (effect)
            effect->Play();
    }
    if (_shootAudio)
        _shootAudio->Play();
    Kick();
}

void WeaponVisual::Kick()
{
    _moveTween.Kill();
    _scaleTween.Kill();

    const Vec3 kicked = _pivot->LocalPosition() + Vec3(0, _recoilHeight, -_recoilDistance);
    _moveTween = TweenSequence(this)
                     .Append(Tweens::LocalMove(_pivot, kicked, _recoilDuration).SetEase(Ease::OutCubic))
                     .Append(Tweens::LocalMove(_pivot, _initialPosition, _returnDuration).SetEase(Ease::InOutQuad));
    _scaleTween = TweenSequence(this)
                      .Append(Tweens::Scale(_pivot, Vec3(_scaleBump), _recoilDuration))
                      .Append(Tweens::Scale(_pivot, _initialScale, _returnDuration));
}

void WeaponVisual::OnHitscaned(Vec2 direction, float range, float /*thickness*/)
{
    if (!_end || !_traced)
        return;
    // A frame later, so that the trace leaves the muzzle where the kick has put it.
    CoroutineService::DelayOneFrame(Bind(this, [this, direction, range] {
        TraceMaster::Instance()->TraceDirection(_end->Position(), {direction.x, 0, direction.y}, range);
    }));
}

void WeaponVisual::OnReloaded()
{
    if (_reloadedAudio)
        _reloadedAudio->Play();
}

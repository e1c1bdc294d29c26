/*
 * Plays a weapon's shots on its model by listening to the weapon's events. Initialize has to come
 * first: it subscribes, settles which transform kicks, and records the pose that a kick returns
 * to. A shot then sets off particles, sound and two tweens side by side, one for place and one for
 * scale, while the rays of a spread may add traces from the muzzle. Nothing here feeds back into
 * the weapon.
 */
#include "_Game/Weapons/Runtime/WeaponVisual.h"

#include "Engine/Graphics/Effects/ParticleSystem.h"
#include "Engine/Tween/Tweens.h"
#include "PlinkardTools/AudioManager/AudioData.h"
#include "PlinkardTools/Core/DesignPatterns/CoroutineService.h"
#include "_Game/Weapons/Explosions/TraceMaster.h"
#include "_Game/Weapons/Runtime/Weapon.h"

REGISTER_TYPE(WeaponVisual);

namespace {

/// How far the model kicks back and up at each shot, in metres; a negative one kicks forward.
constexpr Range Kicks{-2, 2};

} // namespace

void WeaponVisual::Describe(TypeBuilder<WeaponVisual>& type)
{
    type.Field("_transform", &WeaponVisual::_transform).With(Required{});
    type.Field("_pivot", &WeaponVisual::_pivot).With(Optional{});
    type.Field("_end", &WeaponVisual::_end).With(Optional{});
    type.Field("_shootEffects", &WeaponVisual::_shootEffects).With(Optional{});
    type.Field("_shootAudio", &WeaponVisual::_shootAudio).With(Optional{});
    type.Field("_reloadedAudio", &WeaponVisual::_reloadedAudio).With(Optional{});
    type.Field("_positionOffset", &WeaponVisual::_positionOffset).With(Range{-1, 1});
    type.Field("_rotationOffset", &WeaponVisual::_rotationOffset).With(Ranges::Angle);
    type.Field("_scaleOffset", &WeaponVisual::_scaleOffset).With(Range{0, 10});
    type.Field("_traced", &WeaponVisual::_traced);
    type.Field("_recoilDistance", &WeaponVisual::_recoilDistance).With(Kicks);
    type.Field("_recoilHeight", &WeaponVisual::_recoilHeight).With(Kicks);
    type.Field("_scaleBump", &WeaponVisual::_scaleBump).With(Range{0, 10});
    type.Field("_recoilDuration", &WeaponVisual::_recoilDuration).With(Range{0, 10});
    type.Field("_returnDuration", &WeaponVisual::_returnDuration).With(Range{0, 10});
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
    // Sets the pose outright rather than adding to it, so calling it again with the same offsets
    // changes nothing.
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
    // A kick still running would go on pulling the pivot against the new one.
    _moveTween.Kill();
    _scaleTween.Kill();

    // Starts from wherever the pivot is, so quick shots add up, while the return still goes all
    // the way to rest. By default a first kick from a rest at zero ends at (0, 0.05, -0.1), and a
    // shot at that moment aims for (0, 0.1, -0.2).
    const Vec3 kicked = _pivot->LocalPosition() + Vec3(0, _recoilHeight, -_recoilDistance);
    _moveTween = TweenSequence(this)
                     .Append(Tweens::LocalMove(_pivot, kicked, _recoilDuration).SetEase(Ease::OutCubic))
                     .Append(Tweens::LocalMove(_pivot, _initialPosition, _returnDuration).SetEase(Ease::InOutQuad));
    // The bump is an absolute scale, so unlike the move it does not build up over quick shots.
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
        // The ground vector's y becomes the world's z: (0.6, 0.8) turns into (0.6, 0, 0.8). The
        // muzzle is read only when this runs.
        TraceMaster::Instance()->TraceDirection(_end->Position(), {direction.x, 0, direction.y}, range);
    }));
}

void WeaponVisual::OnReloaded()
{
    if (_reloadedAudio)
        _reloadedAudio->Play();
}

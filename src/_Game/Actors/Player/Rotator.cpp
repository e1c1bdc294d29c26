/*
 * Turns a transform about its vertical axis every frame, at a speed that is set at once or eased
 * by a tween. Whatever changes the speed over time goes through `_speedTween`, so a new request
 * first kills the one before it. Pausing leaves the speed as it is.
 */
#include "_Game/Actors/Player/Rotator.h"

#include "Engine/Engine.h"
#include "Engine/Tween/Tweens.h"

REGISTER_TYPE(Rotator);

void Rotator::Describe(TypeBuilder<Rotator>& type)
{
    type.Field("_transform", &Rotator::_transform).With(Required{});
    type.Field("_speed", &Rotator::_speed).With(Range{0, MostDegreesPerSecond});
    type.Field("_isRotating", &Rotator::_isRotating);
    type.Field("_maxSpeed", &Rotator::_maxSpeed).With(Range{LeastDegreesPerSecond, MostDegreesPerSecond});
    type.Field("_clockwise", &Rotator::_clockwise);
    type.Method("Inverse", &Rotator::Inverse);
}

Vec2 Rotator::PlaneForward() const
{
    const Vec3 forward = Forward();
    return {forward.z, forward.x};
}

void Rotator::SetSpeed(float speed, float duration)
{
    // A weapon speed of 0.5 becomes 50 degrees per second; with a maximum of 100, a weapon speed
    // of 1.5 is cut from 150 to 100.
    const float target = std::clamp(speed * UnitSpeed, 0.0f, _maxSpeed);
    // An older tween would go on overwriting `_speed`, and one from `StopRotation` would also
    // pause the sweep at its end.
    _speedTween.Kill();
    if (duration > 0)
        _speedTween = TweenSpeed(target, duration);
    else
        _speed = target;
}

void Rotator::SetMaxSpeed(float maxSpeed)
{
    _maxSpeed = maxSpeed;
    _speed = std::min(_speed, maxSpeed);
}

void Rotator::StopRotation(float duration)
{
    _speedTween.Kill();
    if (duration > 0) {
        _speedTween = TweenSpeed(0, duration).OnComplete(this, &Rotator::Pause);
    } else {
        _speed = 0;
        Pause();
    }
}

void Rotator::ToggleDirectionWithCooldown(float cooldown)
{
    Inverse();
    // The second flip is called by name, which is why `Describe` registers "Inverse".
    Invoke("Inverse", cooldown);
}

void Rotator::OnUpdate()
{
    if (_isRotating)
        _transform->Rotate({0, (_clockwise ? _speed : -_speed) * Time::Delta(), 0});
}

Tween Rotator::TweenSpeed(float to, float duration)
{
    return Tweens::Value(this, _speed, to, duration, [this](float speed) { _speed = speed; });
}

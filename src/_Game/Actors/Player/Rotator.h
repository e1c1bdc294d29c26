#pragma once

#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Tween.h"

/// Sweeps the player's aim round and round. It runs on the frame's time, so slow motion never slows it.
class Rotator final : public Component {
public:
    /// The sweep of a weapon whose speed is 1, in degrees per second.
    static constexpr float UnitSpeed = 100;
    /// Ten turns a second: faster, no one could stop the aim where they want it.
    static constexpr double MostDegreesPerSecond = 3600;
    /// A turn in twelve seconds: slower, the aim never reaches the mobs that walk in around the player.
    static constexpr double LeastDegreesPerSecond = 30;

    static void Describe(TypeBuilder<Rotator>& type);

    /// Degrees per second.
    float Speed() const { return _speed; }
    bool Clockwise() const { return _clockwise; }
    bool IsRotating() const { return _isRotating; }

    /// The transform that it turns.
    Transform& Pivot() const { return *_transform; }
    /// The aim's world yaw, from 0 to 360.
    float Rotation() const { return _transform->EulerAngles().y; }
    float Progression() const { return Rotation() / 360; }
    Vec3 Forward() const { return _transform->Forward(); }
    /// As `Pawn::PlaneForward`.
    Vec2 PlaneForward() const;

    /// `speed` is a weapon's: hundreds of degrees per second. A duration of 0 means at once.
    void SetSpeed(float speed, float duration);
    /// Degrees per second.
    void SetMaxSpeed(float maxSpeed);

    void Initialize() { Resume(); }
    void Resume() { _isRotating = true; }
    void Pause() { _isRotating = false; }
    /// Slows to a halt, then pauses.
    void StopRotation(float duration);

    void Inverse() { _clockwise = !_clockwise; }
    /// Sweeps the other way for `cooldown` seconds.
    void ToggleDirectionWithCooldown(float cooldown);

    /// Aims straight ahead.
    void Reset() { _transform->SetLocalRotation({}); }

private:
    void OnUpdate() override;

    Tween TweenSpeed(float to, float duration);

    Ref<Transform> _transform;
    float _speed = 0;
    bool _isRotating = false;
    float _maxSpeed = 100;
    bool _clockwise = true;
    Tween _speedTween;
};

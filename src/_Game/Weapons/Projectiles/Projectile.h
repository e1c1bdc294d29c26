#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Tween.h"
#include "_Game/Weapons/Effects/EffectHandler.h"

class Pawn;
class ProjectileVisual;

/// A pooled thing in flight, launched by the `ProjectileMaster`. It reports what it touches and where it lands, and
/// does no damage itself. Slow motion does not slow it.
///
/// Right after the launch, the launcher sets the public fields that it relies on, which are otherwise those of the
/// previous flight, gives it a look and subscribes.
class Projectile : public Component {
public:
    static void Describe(TypeBuilder<Projectile>& type);

    Vec3 WorldPosition() const { return _transform->Position(); }
    Vec2 PlanePosition() const;
    /// Its forward axis without the height, and so shorter than 1 when it points up or down.
    Vec3 WorldDirection() const;
    Vec2 PlaneDirection() const;
    /// Its effects age only in flight, and stay until its next launch.
    EffectHandler<Projectile>& GetEffectHandler() { return _effectHandler; }

    /// Forgets the previous flight, with its effects and subscribers.
    virtual void Initialize(Vec3 position);
    virtual void SetPosition(Vec3 position);
    /// For the present flight.
    virtual void SetRate(float rate);
    /// What follows each step of a flight.
    virtual void Tick();
    /// Goes back to the pool without landing.
    virtual void Stop();

    void MoveLinear(Vec3 direction, float distance, float duration);
    void MoveToPosition(Vec3 target, float duration);
    /// Stops if the target is destroyed on the way.
    void MoveToTarget(Ref<Transform> target, float duration);
    void MoveCurved(Vec3 target, float duration, int jumps);

    /// The pawns that it would touch there, the nearest first.
    std::vector<Ref<Pawn>> Search(Vec3 worldPosition) const;
    /// Reports touches that it did not find itself, such as a blast's victims.
    void TriggerTouched(std::span<const Ref<Pawn>> pawns);
    void TriggerTouched(Ref<Pawn> pawn);

    /// Wears a copy of that template, unless it has the same look on already.
    void SetVisual(Ref<ProjectileVisual> original);
    Ref<ProjectileVisual> TryGetVisual() const { return _visual; }

    /// The launcher's hit strength.
    float Power = 1;
    /// The side that it spares.
    int Faction = 0;
    /// Its radius, or its blast's.
    float Thickness = 0.5f;
    /// Whether it touches every pawn on its way once, or stops at the first.
    bool Pierce = false;
    /// Whether it touches anything in flight.
    bool Searching = false;
    /// Whether landing untouched raises `Missed`.
    bool CanMiss = true;

    /// The one event that keeps its subscribers from flight to flight.
    Event<Projectile&> Initialized;
    Event<Projectile&, Vec3> Launched;
    Event<Projectile&, Vec3> Updated;
    Event<Projectile&, Vec3> Landed;
    Event<Projectile&, Pawn&> Touched;
    /// After `Landed`, when it is back in the pool.
    Event<Projectile&> Missed;

protected:
    void OnDisable() override;

private:
    void OnCreate() override;
    void OnDestroy() override { Stop(); }

    void Fly(Tween flight);
    void TouchPawnsInReach();
    void Land();

    Ref<Transform> _transform;
    EffectHandler<Projectile> _effectHandler;
    Ref<ProjectileVisual> _visual;
    Tween _movementTween;
    /// Those that it has pierced in this flight.
    std::vector<Ref<Pawn>> _targets;
    std::vector<Ref<Pawn>> _targetsBuffer;
    bool _touched = false;
};

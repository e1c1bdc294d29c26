#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Math/Vector.h"
#include "Engine/Scene/Component.h"
#include "_Game/Toolkit.h"

#include <optional>

class Clockable;
class Pawn;

/// One timed attack after another, whose hit comes part of the way through. A looping attack goes from its hit to a
/// cooldown and on to the next attack, for as long as its target lives.
///
/// A mob's attack shares the mob's timer, so a state that sets the timer silences the attack.
class PawnAttack : public Component {
public:
    static void Describe(TypeBuilder<PawnAttack>& type);

    /// Without `overrideCooldown`, it starts nothing while an attack or its cooldown runs.
    virtual void Begin(bool overrideCooldown, bool loop = true);
    virtual void ResetCooldown();

    void Stop() { Pause(); }
    void Pause();
    void Resume();

    Ref<Pawn> Target() const { return _target; }
    void SetTarget(Ref<Pawn> target) { _target = target; }
    bool HasTarget() const { return static_cast<bool>(_target); }

    void SetDamage(float damage) { _damage = damage; }
    /// In seconds of its clock.
    float Duration() const { return _duration; }
    /// The share of the duration after which the hit comes.
    float TriggerTime() const { return _triggerTime; }

    /// The range counts from the edge of one pawn to the edge of the other.
    virtual bool IsInRange(Ref<Pawn> target) const;
    bool IsTargetInRange() const { return IsInRange(_target); }
    /// Where to walk to: on the ground, a little inside the range. (0, -1, 0) with no target.
    Vec3 GetInRangePosition(Ref<Pawn> target) const;
    /// Level, and so shorter than 1 for a target above or below.
    std::optional<Vec3> TryGetDirectionToTarget() const;

    Event<> Began;
    /// With the progress of the running attack.
    Event<float> Updated;
    /// With the target and the damage done.
    Event<Pawn&, float> Inflicted;
    Event<> Ended;

protected:
    PawnAttack() = default;

    virtual void Tick(float progression);
    /// The moment of the hit. A subclass strikes, then calls this for the cooldown.
    virtual void TriggerAttack();
    virtual void End();

    Pawn& Attacker() const;
    /// Metres from edge to edge.
    float RangeMetres() const { return _range; }
    void InflictDamage();
    void PlayDamageAudio() const;

private:
    float Reach(const Pawn& target) const;

    Ref<Pawn> _pawn;
    Ref<Clockable> _clockable;
    Ref<AudioData> _damageAudio;
    float _damage = 1;
    float _range = 1;
    float _duration = 1;
    float _attackCooldown = 0.5f;
    float _triggerTime = 1;
    bool _attacked = false;
    Ref<Pawn> _target;
    bool _cooldownActive = false;
    bool _looping = false;
};

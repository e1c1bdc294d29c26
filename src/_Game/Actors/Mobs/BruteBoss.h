#pragma once

#include "_Game/Actors/Mobs/Mob.h"

#include <optional>

/// The boss, which never walks. It rests, jumps to where the player's sweeping aim is about to point, throws a rock,
/// jumps again and rests. It needs a `BruteMove` and a `RangeAttack`.
class BruteBoss final : public Mob {
public:
    static void Describe(TypeBuilder<BruteBoss>& type);

    /// False during a jump. That keeps off the effects that ask; weapons hurt it all the same.
    bool CanTakeDamage() const override { return Mob::CanTakeDamage() && !_moving; }

    /// At a random distance from the player, on the line that the aim will point along in `delay` seconds.
    Vec3 GetPositionAheadOfPlayerAim(float delay) const;

    /// It starts resting.
    Event<> Tired;

private:
    void OnDisable() override;

    void EnterSpawningState() override;
    void EnterWaitingState() override;
    void EnterMovingState() override;
    void EnterAttackState() override;
    void DecideNextAction() override;
    void OnAttackEnded() override { Proceed(State::MOVING); }
    void OnMoveEnded();

    /// Takes the next step of the cycle, now or as soon as state changes are allowed.
    void Proceed(State next);
    /// From now until a rock thrown after the coming jump is worth shooting at.
    float TimeUntilRockIsClose() const;

    float _moveDuration = 0.5f;
    /// How far from the player the rock should be when the aim meets it.
    float _rockDistanceWhenShoot = 5;
    /// The least rest, and how far the jump after a throw leads the aim.
    float _timeBetweenRockAndBossShoot = 1.5f;
    /// The range of the extra rest.
    float _minTiredTimeAfterShoot = 1;
    float _maxTiredTimeAfterShoot = 2;
    /// The range of its distance from the player on landing.
    float _minDistance = 5;
    float _maxDistance = 8;

    /// It has thrown since its last rest.
    bool _attacked = false;
    bool _moving = false;
    std::optional<State> _postponedState;
};

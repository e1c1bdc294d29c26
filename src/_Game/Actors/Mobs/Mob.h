#pragma once

#include "_Game/Actors/Pawns/Pawn.h"

class Clockable;
class MobAvatar;
class MobData;
class PawnAttack;
class PawnMove;

/// An opponent that walks up to its target and attacks until one of them dies. Every timed step runs on the mob's own
/// timer of the "Commander" clock, so the whole horde slows down together.
///
/// It dies in two steps: `Eliminated` at the killing blow, and `Died` once it has fallen, when it can be recycled.
class Mob : public Pawn {
public:
    enum class State { SPAWNING, MOVING, ATTACKING, WAITING, DYING, REACTING };

    static constexpr std::string_view ClockId = "Commander";

    static void Describe(TypeBuilder<Mob>& type);
    /// Refuses content that puts it on the player's side.
    void Check() const;

    using Pawn::Initialize;
    /// Starts a life. Place the mob and give its attack a target first.
    void Initialize(Ref<MobData> data);

    bool CanTakeDamage() const override { return !IsDead() && !_isAgonizing; }
    bool TakeDamage(Damage& damage) override;
    void Die(const Damage* damage) override;

    State CurrentState() const { return _currentState; }
    /// Ignored between `PauseChangeState` and `ResumeChangeState`.
    void ChangeState(State newState);
    void PauseChangeState() { _canChangeState = false; }
    /// A mob that was killed meanwhile starts dying now. A paused one decides nothing until it is resumed.
    void ResumeChangeState();

    void Pause();
    /// It decides afresh what to do, without waiting out the state that it was in.
    void Resume();

    void Stun();
    void UnStun();

    /// Eliminated, and still falling.
    bool IsAgonizing() const { return _isAgonizing; }
    const std::string& Id() const { return _id; }

    // In seconds of its clock.
    float SpawnTime() const { return _spawnTime; }
    /// For each unit of distance.
    float MoveTime() const { return _moveTime; }
    float DieTime() const { return _dieTime; }

    Ref<MobData> Data() const { return _mobData; }
    Ref<MobAvatar> Avatar() const { return _avatar; }
    Ref<PawnMove> Move() const { return _move; }
    Ref<PawnAttack> Attack() const { return _attack; }
    Ref<Clockable> GetClockable() const { return _clockable; }
    Ref<Pawn> Target() const;

    /// Whether the level grants experience for killing it.
    bool GiveExperience() const { return _giveExperience; }
    void SetGiveExperience(bool give) { _giveExperience = give; }

    /// It has started dying, and counts as killed.
    Event<Mob&> Eliminated;

protected:
    /// Seconds that it takes to face something.
    static constexpr float TurnDuration = 0.5f;

    void OnCreate() override;
    void OnDisable() override;

    virtual void EnterSpawningState();
    virtual void EnterAttackState();
    virtual void EnterMovingState();
    virtual void EnterDyingState();
    virtual void EnterWaitingState();
    virtual void DecideNextAction();
    virtual void OnAttackEnded();

    bool CanChangeState() const { return _canChangeState; }
    bool IsDeadOrDying() const { return IsDead() || _isAgonizing; }

private:
    void ApplyFormulas();
    void ChangeStateAfter(float seconds, State next);
    /// WAITING when there is no living target.
    State NextAction() const;

    Ref<PawnMove> _move;
    Ref<PawnAttack> _attack;
    Ref<MobAvatar> _avatar;
    Ref<Clockable> _clockable;
    bool _react = false;
    float _spawnTime = 1;
    float _moveTime = 1;
    float _dieTime = 1;

    Ref<MobData> _mobData;
    State _currentState = State::WAITING;
    std::string _id;
    bool _isAgonizing = false;
    bool _canChangeState = true;
    bool _isPaused = false;
    bool _giveExperience = true;
};

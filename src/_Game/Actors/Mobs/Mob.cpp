/*
 * Runs a mob's life as a state machine. `ChangeState` records a state and calls its Enter method,
 * which sets the movement, the attack or the timer going; when the timer or the attack ends, the
 * next state is chosen by the range to the target. Three holds work separately: state changes can
 * be refused, a pause halts the timer and all the parts, and a stun halts the parts but lets the
 * timer run. Dying is a state too, and the base class's `Die` ends the life when its timer
 * completes.
 */
#include "_Game/Actors/Mobs/Mob.h"

#include "Engine/Engine.h"
#include "_Game/Actors/Attacks/PawnAttack.h"
#include "_Game/Actors/Avatars/MobAvatar.h"
#include "_Game/Actors/Clocks/Clockable.h"
#include "_Game/Actors/Mobs/MobData.h"
#include "_Game/Actors/Pawns/PawnMove.h"
#include "_Game/Hud/Floating/FloaEffect.h"
#include "_Game/Levels/Flow/Level.h"
#include "_Game/Levels/Waves/MobMaster.h"

REGISTER_TYPE(Mob);

namespace {

/// Its rise and its fall, in seconds of its clock.
constexpr Range Steps{0, 10};
/// Its walk, in seconds of its clock for each metre: from a sprint of 20 metres a second to a crawl that still arrives.
constexpr Range SecondsPerMetre{0.05, 10};

} // namespace

void Mob::Describe(TypeBuilder<Mob>& type)
{
    type.Base<Pawn>();
    type.Field("_move", &Mob::_move).With(Required{});
    type.Field("_attack", &Mob::_attack).With(Required{});
    type.Field("_avatar", &Mob::_avatar).With(Required{});
    type.Field("_clockable", &Mob::_clockable).With(Required{});
    type.Field("_react", &Mob::_react);
    type.Field("_spawnTime", &Mob::_spawnTime).With(Steps);
    type.Field("_moveTime", &Mob::_moveTime).With(SecondsPerMetre);
    type.Field("_dieTime", &Mob::_dieTime).With(Steps);
    type.Check(&Mob::Check);
}

void Mob::Check() const
{
    // The player's bullets spare the player's side, so such a mob could be neither hit nor beaten.
    if (Faction() == PlayerFaction)
        throw Limits::FieldFault("_faction", fmt::format("must not be the player's, {}", PlayerFaction));
}

Ref<Pawn> Mob::Target() const
{
    return _attack->Target();
}

void Mob::OnCreate()
{
    Pawn::OnCreate();
    // The method is virtual, so a derived mob's override answers: `BruteBoss` jumps at this point
    // instead of choosing by range.
    _attack->Ended.Add(this, &Mob::OnAttackEnded);
}

void Mob::OnDisable()
{
    Pawn::OnDisable();
    if (const auto bars = FloaEffect::Instance())
        bars->Hide(GetEffectHandler());
    // Whatever held this life must not hold the next.
    _canChangeState = true;
    _isPaused = false;
}

void Mob::Initialize(Ref<MobData> data)
{
    _mobData = data;
    Pawn::Initialize();

    const Ref<Transform> head = _avatar->TryGetSocket("Head");
    GetEffectHandler().SetPositionProvider([this, head] { return head ? head->Position() : WorldPosition(); });

    // Timer ids are global, so a second mob of the same name would take this one's timer over.
    _clockable->Initialize(ClockId, Name());
    _move->SetEnabled(true);
    _isAgonizing = false;
    ApplyFormulas();
    Revive();

    for (const Ref<EffectData> effect : data->Effects())
        GetEffectHandler().Add(*this, effect);
    if (const auto bars = FloaEffect::Instance())
        bars->Show(GetEffectHandler());

    // Comes last, since the spawning state already uses the avatar, the movement and the timer,
    // and setting a timer throws before the clockable is initialised.
    ChangeState(State::SPAWNING);
}

void Mob::ApplyFormulas()
{
    const int arena = Level::Instance() ? Level::Instance()->MilestonesCompleted() : 0;
    const float difficulty = MobMaster::Instance() ? MobMaster::Instance()->Difficulty() : 1;
    // Difficulty scales the health alone: a calculated 100 becomes 150 at 1.5, while the damage
    // stays as calculated. Without a level the arena counts as 0, and without a `MobMaster` the
    // difficulty is 1.
    SetMaxHealth(_mobData->Health().Calculate(arena, Level::Index(), Level::World()) * difficulty);
    _attack->SetDamage(_mobData->Damage().Calculate(arena, Level::Index(), Level::World()));
}

bool Mob::TakeDamage(Damage& damage)
{
    if (IsDeadOrDying() || !Pawn::TakeDamage(damage))
        return false;
    if (_react && !IsDead())
        Hit();
    return true;
}

void Mob::Die(const Damage*)
{
    // Set even while state changes are held. `ChangeState` then does nothing, and
    // `ResumeChangeState` sees the flag and starts the dying. The check below keeps a second call
    // from starting the fall over.
    _isDead = true;
    if (!_isAgonizing)
        ChangeState(State::DYING);
}

void Mob::Pause()
{
    _isPaused = true;
    _clockable->Pause();
    _move->PauseMoving();
    _avatar->Pause();
    _attack->Pause();
}

void Mob::Resume()
{
    _isPaused = false;
    _clockable->Resume();
    _move->ResumeMoving();
    _avatar->Resume();
    _attack->Resume();
    // Comes last, so that the state it picks acts on parts that are running again.
    DecideNextAction();
}

void Mob::Stun()
{
    _move->PauseMoving();
    // For a mob that is already dying, only the movement is held; its animator is left on.
    if (IsDeadOrDying())
        return;
    _avatar->SetAnimatorActive(false);
    _attack->Pause();
}

void Mob::UnStun()
{
    // Effects run out during a pause too, and that must not set the mob on a player who cannot answer.
    if (_isPaused)
        return;
    _move->ResumeMoving();
    if (IsDeadOrDying())
        return;
    _avatar->SetAnimatorActive(true);
    _attack->Resume();
}

void Mob::ResumeChangeState()
{
    _canChangeState = true;
    if (IsDead() && !_isAgonizing)
        ChangeState(State::DYING);
    else if (!_isPaused)
        DecideNextAction();
}

void Mob::ChangeState(State newState)
{
    // A refused state is dropped, not stored. `ResumeChangeState` decides afresh instead.
    if (!_canChangeState)
        return;
    // Recorded before the Enter method runs, because that may change the state again: waiting can
    // turn into attacking within the same call, and a later assignment would undo it.
    _currentState = newState;
    switch (newState) {
    case State::SPAWNING: return EnterSpawningState();
    case State::MOVING: return EnterMovingState();
    case State::ATTACKING: return EnterAttackState();
    case State::WAITING: return EnterWaitingState();
    case State::DYING: return EnterDyingState();
    case State::REACTING: return;
    }
}

void Mob::ChangeStateAfter(float seconds, State next)
{
    // The timer holds one wait, so this replaces any change still pending.
    _clockable->SetTimer(seconds, Bind(this, [this, next] { ChangeState(next); }));
}

void Mob::EnterSpawningState()
{
    _move->SetEnabled(true);
    _move->StopMoving();
    _avatar->Stand(_spawnTime, true);
    ChangeStateAfter(_spawnTime, State::WAITING);
}

void Mob::EnterWaitingState()
{
    _move->StopMoving();
    _attack->Stop();
    // May move on to attacking or walking at once. With no living target the mob stays in this
    // state, and no timer is set.
    DecideNextAction();
}

void Mob::EnterMovingState()
{
    const Ref<Pawn> target = Target();
    if (!target)
        return;
    const Vec3 destination = _attack->GetInRangePosition(target);
    // 6 metres at a `_moveTime` of 0.5 take 3 seconds. The timer below gets the same duration, so
    // it is the timer that ends the walk, and the range is then checked anew against where the
    // target has gone.
    const float duration = glm::distance(WorldPosition(), destination) * _moveTime;
    _move->MoveWithDuration(destination, duration);
    _move->LookAt(target->WorldPosition(), TurnDuration);
    ChangeStateAfter(duration, State::WAITING);
}

void Mob::EnterAttackState()
{
    _move->StopMoving();
    if (const Ref<Pawn> target = Target())
        _move->LookAt(target->WorldPosition(), TurnDuration);
    _attack->Begin(true, true);
}

void Mob::EnterDyingState()
{
    // A paused walk cannot be stopped, and would carry the body off when the stun or the pause ends.
    _move->ResumeMoving();
    _move->StopMoving();
    _move->SetEnabled(false);
    GetEffectHandler().Clear();
    // Takes the place of any pending step, so an unfinished walk cannot wake the body. It calls
    // the base class's `Die` by name, since the mob's own would only come back to this state.
    _clockable->SetTimer(_dieTime, Bind(this, [this] { Pawn::Die(nullptr); }));
    _isDead = true;
    _isHittable = false;
    _isAgonizing = true;
    // Raised last, so that listeners find the mob already dead and agonizing.
    Eliminated.Raise(*this);
}

Mob::State Mob::NextAction() const
{
    const Ref<Pawn> target = Target();
    if (!target || target->IsDead())
        return State::WAITING;
    return _attack->IsTargetInRange() ? State::ATTACKING : State::MOVING;
}

void Mob::DecideNextAction()
{
    // WAITING is left out because `EnterWaitingState` calls this method, and the two would call
    // each other without end.
    if (const State next = NextAction(); next != State::WAITING && !IsDeadOrDying())
        ChangeState(next);
}

void Mob::OnAttackEnded()
{
    // Here WAITING is let through, so that a mob whose target has died stops its movement and its
    // attack.
    if (!IsDeadOrDying())
        ChangeState(NextAction());
}

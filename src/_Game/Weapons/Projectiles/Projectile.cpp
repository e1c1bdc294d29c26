/*
 * Flies a pooled projectile along a tween and raises events for what happens on the way. The move
 * methods hand their tween to `Fly`, which replaces the flight before it and sends each step to
 * `Tick` and the end to `Land`. Landing, a touch without pierce, a lost target and being disabled
 * all lead to `Stop`, which kills the tween and recycles the projectile.
 */
#include "_Game/Weapons/Projectiles/Projectile.h"

#include "Engine/Tween/Tweens.h"
#include "PlinkardTools/Core/Extensions/VectorX.h"
#include "_Game/Actors/Pawns/Pawn.h"
#include "_Game/Boot/Utilities/Utilities.h"
#include "_Game/Weapons/Projectiles/ProjectileMaster.h"
#include "_Game/Weapons/Projectiles/ProjectileVisual.h"

using namespace PlinkardTools::Core::Extensions::VectorX;

REGISTER_TYPE(Projectile);

namespace {

constexpr float JumpHeight = 2;

} // namespace

void Projectile::Describe(TypeBuilder<Projectile>& type)
{
    type.Field("_transform", &Projectile::_transform).With(Optional{});
    type.Field("Power", &Projectile::Power).With(Range::AtLeast(0));
    type.Field("Faction", &Projectile::Faction).With(Range{Pawn::NoFaction, Pawn::OpponentFaction});
    type.Field("Thickness", &Projectile::Thickness).With(Ranges::Distance);
    type.Field("Pierce", &Projectile::Pierce);
    type.Field("Searching", &Projectile::Searching);
    type.Field("CanMiss", &Projectile::CanMiss);
}

void Projectile::OnCreate()
{
    if (!_transform)
        _transform = GetTransform();
    _effectHandler.SetPositionProvider([this] { return WorldPosition(); });
}

void Projectile::OnDisable()
{
    // `Missed` is left alone here: `Land` raises it after `Stop`, and if recycling disables the
    // object, clearing it would silence the miss.
    Landed.Clear();
    Stop();
}

Vec2 Projectile::PlanePosition() const
{
    return ToVector2XZ(WorldPosition());
}

Vec3 Projectile::WorldDirection() const
{
    return ToVector3XZ(PlaneDirection());
}

Vec2 Projectile::PlaneDirection() const
{
    return ToVector2XZ(_transform->Forward());
}

void Projectile::Initialize(Vec3 position)
{
    _effectHandler.Clear();
    Launched.Clear();
    Updated.Clear();
    Landed.Clear();
    Touched.Clear();
    Missed.Clear();
    _touched = false;
    _targets.clear();
    _targetsBuffer.clear();

    // The subscribers of `Launched` have just been cleared, so a handler of this event can still
    // add one in time to hear the launch.
    Initialized.Raise(*this);
    SetPosition(position);
    Launched.Raise(*this, position);
}

void Projectile::SetPosition(Vec3 position)
{
    _transform->SetPosition(position);
}

void Projectile::SetRate(float rate)
{
    _movementTween.SetTimeScale(rate);
}

void Projectile::MoveLinear(Vec3 direction, float distance, float duration)
{
    _transform->SetForward(direction);
    // The direction may have any length above 0: (0, 0, 2) with a distance of 5 moves it 5 units
    // along z.
    Fly(Tweens::Move(_transform, WorldPosition() + Normalized(direction) * distance, duration));
}

void Projectile::MoveToPosition(Vec3 target, float duration)
{
    _transform->LookAt(target);
    Fly(Tweens::Move(_transform, target, duration));
}

void Projectile::MoveToTarget(Ref<Transform> target, float duration)
{
    // The progress is a share of the way from the fixed start to where the target is now. From 0,
    // with the target moved from 10 to 20, half the time puts it at 10. The flight thus keeps its
    // duration, and its speed varies.
    Fly(Tweens::Value(this, 0.0f, 1, duration, [this, target, start = WorldPosition()](float progress) {
        if (!target) {
            Stop();
            return;
        }
        _transform->SetPosition(Math::Lerp(start, target->Position(), progress));
        _transform->LookAt(target->Position());
    }));
}

void Projectile::MoveCurved(Vec3 target, float duration, int jumps)
{
    _transform->LookAt(target);
    Fly(Tweens::Jump(_transform, target, JumpHeight, jumps, duration));
}

void Projectile::Fly(Tween flight)
{
    // A launch in mid-flight would otherwise leave two tweens moving one transform.
    _movementTween.Kill();
    _movementTween = flight.SetEase(Ease::Linear).OnUpdate(this, &Projectile::Tick).OnComplete(this, &Projectile::Land);
}

void Projectile::Tick()
{
    if (Searching)
        TouchPawnsInReach();
    _effectHandler.Update();
    Updated.Raise(*this, WorldPosition());
}

void Projectile::TouchPawnsInReach()
{
    Pawn::Circle(PlanePosition(), Thickness, Faction, _targetsBuffer);
    if (_targetsBuffer.empty())
        return;

    if (!Pierce) {
        // Reported before the recycling, so that handlers still see the projectile as it was in
        // this flight.
        TriggerTouched(_targetsBuffer.front());
        Stop();
        return;
    }
    // By index, since a handler may stop this projectile and have it launched again, which empties the list.
    for (std::size_t i = 0; i < _targetsBuffer.size(); ++i) {
        const Ref<Pawn> pawn = _targetsBuffer[i];
        // A pawn stays in reach for several steps, and the list keeps that to one touch. It is
        // listed before the event, because a handler that relaunches the projectile empties the
        // list, and adding it afterwards would make the new flight ignore this pawn.
        if (std::ranges::find(_targets, pawn) == _targets.end()) {
            _targets.push_back(pawn);
            TriggerTouched(pawn);
        }
    }
}

void Projectile::Land()
{
    // Handlers can still turn the landing into a hit: a blast reports its victims here, which sets
    // `_touched`, and no miss follows.
    Landed.Raise(*this, WorldPosition());
    Stop();
    if (!_touched && CanMiss)
        Missed.Raise(*this);
}

void Projectile::Stop()
{
    _movementTween.Kill();
    // Without a master there is no pool to go back to, and only the tween ends.
    if (const auto master = ProjectileMaster::Instance())
        master->Recycle(this);
}

std::vector<Ref<Pawn>> Projectile::Search(Vec3 worldPosition) const
{
    return Pawn::Circle(ToVector2XZ(worldPosition), Thickness, Faction);
}

void Projectile::TriggerTouched(std::span<const Ref<Pawn>> pawns)
{
    for (const Ref<Pawn> pawn : pawns)
        TriggerTouched(pawn);
}

void Projectile::TriggerTouched(Ref<Pawn> pawn)
{
    if (!pawn)
        return;
    _touched = true;
    Touched.Raise(*this, *pawn);
}

void Projectile::SetVisual(Ref<ProjectileVisual> original)
{
    // The look stays on through the pool. With the same id only its particles restart;
    // `Initialize` does not run again, so a mesh picked there stays.
    if (_visual && _visual->Id() == original->Id()) {
        _visual->Reset();
        _visual->PlayEffects();
        return;
    }
    if (_visual) {
        // It would otherwise be drawn once more, at the muzzle of the wrong weapon.
        _visual->GetSceneObject().SetActive(false);
        Destroy(_visual->GetSceneObject());
    }
    _visual = Instantiate(original, _transform);
    Utilities::SetParentAndReset(_visual->GetTransform(), _transform);
    // Comes after the parenting, because it looks for the projectile above it and destroys the
    // visual if there is none.
    _visual->Initialize();
}

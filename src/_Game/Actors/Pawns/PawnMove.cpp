#include "_Game/Actors/Pawns/PawnMove.h"

#include "Engine/Engine.h"

REGISTER_TYPE(PawnMove);

void PawnMove::Describe(TypeBuilder<PawnMove>& type)
{
    type.Field("_speed", &PawnMove::_speed);
}

void PawnMove::OnCreate()
{
    _speed.Updated.Add(this, [this] { ApplyStats(); });
}

void PawnMove::Reset()
{
    _rate = 1;
    _isMoving = false;
    _speed.Reset();
}

void PawnMove::SetRate(float rate)
{
    _rate = rate;
    ApplyStats();
}

void PawnMove::SetSpeed(float speed)
{
    _speed.SetBaseValue(speed);
    ApplyStats();
}

void PawnMove::LookAt(Vec3 target)
{
    GetTransform().LookAt(target);
}

PawnMove::Arrival PawnMove::OnArrival(Action then)
{
    if (!then)
        return {};
    return [then = std::move(then)](Vec3) { then(); };
}

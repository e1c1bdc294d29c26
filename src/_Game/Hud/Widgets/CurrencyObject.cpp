/*
 * Flies an object from one point to another in fixed steps, then reports its landing and destroys
 * it. Move stores the callback and starts Fly, which finishes through MoveEnded.
 */
#include "_Game/Hud/Widgets/CurrencyObject.h"

#include "Engine/Engine.h"
#include "_Game/Hud/HudRanges.h"

REGISTER_TYPE(CurrencyObject);

void CurrencyObject::Describe(TypeBuilder<CurrencyObject>& type)
{
    type.Field("_moveDuration", &CurrencyObject::_moveDuration).With(HudRanges::Animation);
    type.Field("_moveCurve", &CurrencyObject::_moveCurve);
}

void CurrencyObject::Move(Vec3 from, Vec3 to, Landed onEnd)
{
    _onEnd = std::move(onEnd);
    GetTransform().SetPosition(from);
    if (GetSceneObject().IsActiveInHierarchy())
        StartRoutine(Fly(from, to));
}

void CurrencyObject::MoveEnded()
{
    // The callback is taken out of the field before it is called, so it cannot run twice if it
    // ends or removes this object itself.
    if (const Landed onEnd = std::exchange(_onEnd, {}))
        onEnd(*this);
    RemoveNow();
}

void CurrencyObject::RemoveNow()
{
    _onEnd = {};
    Destroy(GetSceneObject());
}

void CurrencyObject::OnDisable()
{
    StopAllRoutines();
    _onEnd = {};
}

Routine CurrencyObject::Fly(Vec3 from, Vec3 to)
{
    for (float elapsed = 0; elapsed < _moveDuration; elapsed += Time::FixedDelta) {
        GetTransform().SetPosition(Math::Lerp(from, to, _moveCurve.Evaluate(elapsed / _moveDuration)));
        co_await FixedStep{};
    }
    // The loop stops short of the full duration, so the exact end is set here. A duration of 0
    // comes straight here, without dividing by it.
    GetTransform().SetPosition(to);
    MoveEnded();
}

/*
 * Binds a health bar to one pawn at a time and forwards that pawn's events to the inherited
 * setters. `Initialize` drops the previous pawn, subscribes to the new one and draws its present
 * state; `Release` undoes the subscriptions. The handlers read the values from the pawn, except on
 * death, which shows 0.
 */
#include "_Game/Hud/Health/PawnHealthView.h"

#include "Engine/UI/RectTransform.h"
#include "_Game/Actors/Pawns/Pawn.h"

REGISTER_TYPE(PawnHealthView);

void PawnHealthView::Describe(TypeBuilder<PawnHealthView>& type)
{
    type.Base<HealthView>();
    type.Field("_rectTransform", &PawnHealthView::_rectTransform).With(Required{});
    type.Field("_screenOffset", &PawnHealthView::_screenOffset).With(Ranges::Position);
    type.Field("_worldOffset", &PawnHealthView::_worldOffset).With(Ranges::Position);
}

void PawnHealthView::Initialize(Ref<Pawn> pawn)
{
    // A null pawn changes nothing: the bar stays bound to the one it had.
    if (!pawn)
        return;
    // Comes before the new subscriptions, so that binding the same pawn twice does not leave each
    // handler registered twice.
    Release();
    _pawn = pawn;
    pawn->HealthStat().Updated.Add(this, &PawnHealthView::OnHealthStatUpdated);
    pawn->Damaged.Add(this, &PawnHealthView::OnPawnHealthChanged);
    pawn->Healed.Add(this, &PawnHealthView::OnPawnHealthChanged);
    pawn->Died.Add(this, &PawnHealthView::OnPawnDied);
    pawn->Revived.Add(this, &PawnHealthView::OnPawnRevived);
    Initialize(pawn->Health(), pawn->MaxHealth());
}

void PawnHealthView::Release()
{
    // Emptying `_pawn` first makes a second call do nothing, and lets the handlers tell that the
    // bar has been released.
    if (const Ref<Pawn> pawn = std::exchange(_pawn, {})) {
        pawn->HealthStat().Updated.RemoveAll(this);
        pawn->Damaged.RemoveAll(this);
        pawn->Healed.RemoveAll(this);
        pawn->Died.RemoveAll(this);
        pawn->Revived.RemoveAll(this);
    }
}

void PawnHealthView::Move(Vec3 screenPosition)
{
    _rectTransform->SetPosition(screenPosition + _screenOffset);
}

// An event that was already being raised when the bar was released still reaches these.

void PawnHealthView::OnHealthStatUpdated()
{
    if (_pawn)
        SetMaxHealth(_pawn->MaxHealth(), false);
}

void PawnHealthView::OnPawnHealthChanged()
{
    if (_pawn)
        SetHealth(_pawn->Health(), false);
}

void PawnHealthView::OnPawnDied()
{
    if (_pawn)
        SetHealth(0, false);
}

void PawnHealthView::OnPawnRevived()
{
    if (_pawn)
        SetHealth(_pawn->Health(), true);
}

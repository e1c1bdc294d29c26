/*
 * Ties a bar to one pawn's events and passes its health on to the base class. `Initialize` and
 * `Release` mirror each other: each event subscribed to in the first must be unsubscribed from in
 * the second, or a recycled bar goes on hearing an earlier pawn.
 */
#include "_Game/Hud/Floating/SimplePawnHealthBar.h"

#include "Engine/UI/RectTransform.h"
#include "_Game/Actors/Pawns/Pawn.h"

REGISTER_TYPE(SimplePawnHealthBar);

void SimplePawnHealthBar::Describe(TypeBuilder<SimplePawnHealthBar>& type)
{
    type.Base<SimpleBar>();
    type.Field("_rectTransform", &SimplePawnHealthBar::_rectTransform).With(Required{});
    type.Field("_screenOffset", &SimplePawnHealthBar::_screenOffset).With(Ranges::Position);
    type.Field("_worldOffset", &SimplePawnHealthBar::_worldOffset).With(Ranges::Position);
}

void SimplePawnHealthBar::Initialize(Ref<Pawn> pawn)
{
    if (!pawn)
        return;
    // Lets a bar change pawns directly, and keeps a repeated call for the same pawn from
    // subscribing twice.
    Release();
    _pawn = pawn;
    pawn->HealthStat().Updated.Add(this, &SimplePawnHealthBar::OnHealthStatUpdated);
    pawn->Damaged.Add(this, &SimplePawnHealthBar::OnPawnHealthChanged);
    pawn->Healed.Add(this, &SimplePawnHealthBar::OnPawnHealthChanged);
    pawn->Died.Add(this, &SimplePawnHealthBar::OnPawnDied);
    pawn->Revived.Add(this, &SimplePawnHealthBar::OnPawnRevived);
    Set(pawn->Health(), pawn->MaxHealth(), true);
}

void SimplePawnHealthBar::Release()
{
    // The pawn is cleared before the handlers are removed, so a second call finds none and does
    // nothing.
    if (const Ref<Pawn> pawn = std::exchange(_pawn, {})) {
        pawn->HealthStat().Updated.RemoveAll(this);
        pawn->Damaged.RemoveAll(this);
        pawn->Healed.RemoveAll(this);
        pawn->Died.RemoveAll(this);
        pawn->Revived.RemoveAll(this);
    }
}

void SimplePawnHealthBar::Move(Vec3 screenPosition)
{
    // The offset applies to the parking point too, so it has to stay small beside 10000.
    _rectTransform->SetPosition(screenPosition + _screenOffset);
}

// An event that was already being raised when the bar was released still reaches these.

void SimplePawnHealthBar::OnHealthStatUpdated()
{
    if (_pawn)
        SetMax(_pawn->MaxHealth(), false);
}

void SimplePawnHealthBar::OnPawnHealthChanged()
{
    // A hit that leaves the health at -15 shows as 0.
    if (_pawn)
        SetCurrent(std::max(_pawn->Health(), 0.0f), false);
}

void SimplePawnHealthBar::OnPawnDied()
{
    // Empties the bar whatever the pawn's health reads at that moment.
    if (_pawn)
        SetCurrent(0, false);
}

void SimplePawnHealthBar::OnPawnRevived()
{
    if (_pawn)
        Set(_pawn->Health(), _pawn->MaxHealth(), true);
}

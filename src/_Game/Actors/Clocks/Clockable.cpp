/*
 * Lends out a Chronos timer for one wait at a time. `Initialize` must come before `SetTimer`,
 * which throws without a timer. Each update passes the timer's rate to `ApplyRate` and its
 * progress to the wait's handler; completion empties both callbacks before it calls the final one,
 * which may therefore begin the next wait.
 */
#include "_Game/Actors/Clocks/Clockable.h"

REGISTER_TYPE(Clockable);

void Clockable::Describe(TypeBuilder<Clockable>& type)
{
    type.Field("_rate", &Clockable::_rate).With(Ranges::Rate);
    type.Field("_clockId", &Clockable::_clockId);
    type.Field("_timerId", &Clockable::_timerId);
}

void Clockable::Initialize(std::string_view clockId, std::string_view timerId)
{
    _clockId = clockId;
    _timerId = timerId;
    _timer = qelt::Chronos::CreateTimer(clockId, timerId, 0);
    _timer->Updated.Clear();
    _timer->Updated.Add(this, &Clockable::OnTimerUpdated);
    _timer->Completed.Clear();
    _timer->Completed.Add(this, &Clockable::OnTimerCompleted);
    ApplyRate(_timer->CumulateTimeRate());
}

void Clockable::SetTimer(float duration, Action onCompleted, ProgressHandler onUpdated)
{
    if (!_timer)
        throw std::logic_error("The timer was set before it was initialised");
    ++_waitNumber;
    _completed = std::move(onCompleted);
    _updated = std::move(onUpdated);
    _timer->SetDuration(duration);
    _timer->Reset();
}

void Clockable::Pause()
{
    if (_timer)
        _timer->Pause();
}

void Clockable::Resume()
{
    if (_timer)
        _timer->Resume();
}

void Clockable::OnTimerUpdated()
{
    ApplyRate(_timer->CumulateTimeRate());
    if (!_updated)
        return;
    // Held here during the call, which may replace it. A copy would allocate every frame.
    const unsigned waitNumber = _waitNumber;
    ProgressHandler updated = std::exchange(_updated, {});
    updated(_timer->Progress());
    // Put back only if the call began no new wait: `SetTimer` raises the number, say from 4 to 5,
    // and the old handler must not overwrite the new one.
    if (waitNumber == _waitNumber)
        _updated = std::move(updated);
}

void Clockable::OnTimerCompleted()
{
    ++_waitNumber;
    _updated = {};
    if (const Action completed = std::exchange(_completed, {}))
        completed();
}

#pragma once

#include "Engine/Scene/Component.h"
#include "_Game/Boot/Clocks/Chronos.h"

/// Gives its object one named timer on a named clock, and lends it out for one wait at a time. Whatever waits on it
/// slows down with the clock. Disabling it pauses the timer.
class Clockable : public Component {
public:
    using ProgressHandler = std::function<void(float)>;

    static void Describe(TypeBuilder<Clockable>& type);

    /// Timer ids are global: this takes the timer over from whoever had the id before.
    virtual void Initialize(std::string_view clockId, std::string_view timerId);

    /// Starts the timer over, and drops the callbacks of the last wait, finished or not. The progress is not
    /// clamped, so the last step may report more than 1. Either callback may call this again.
    void SetTimer(float duration, Action onCompleted, ProgressHandler onUpdated = {});

    void Pause();
    void Resume();

    /// Empty until `Initialize`.
    const std::shared_ptr<qelt::Chronos::Timer>& Timer() const { return _timer; }
    const std::shared_ptr<qelt::Chronos::Clock>& Clock() const { return _timer->GetClock(); }
    float Rate() const { return _rate; }

protected:
    /// Called at each step of the timer, with the rate at which it runs.
    virtual void ApplyRate(float /*timeRate*/) {}

    void OnDisable() override { Pause(); }

private:
    void OnTimerUpdated();
    void OnTimerCompleted();

    float _rate = 1;
    std::string _clockId;
    std::string _timerId;
    std::shared_ptr<qelt::Chronos::Timer> _timer;
    ProgressHandler _updated;
    Action _completed;
    /// Counts the waits, to tell whether a callback has begun another.
    unsigned _waitNumber = 0;
};

#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/System/DateTime.h"

#include <memory>
#include <string>
#include <vector>

namespace qelt {

/// The game's own time: named clocks, each with a rate, and what counts on them. Slow motion changes the rate of a
/// clock that a group of actors shares, and never the engine's time scale.
///
/// Ids are global and last for the whole run. Creating one that exists gives the existing object as it is, so
/// whoever wants a fresh run of a timer sets its duration and resets it.
class Chronos {
public:
    class Clock {
    public:
        Clock(std::string id, float timeRate) : Id(std::move(id)), TimeRate(timeRate) {}

        /// The frame's delta, times its rate and the global one.
        float DeltaTime() const;
        void Update() { Time += DeltaTime(); }
        void Reset() { Time = 0; }

        std::string Id;
        float TimeRate;
        /// Its seconds since it was created or reset.
        float Time = 0;
    };

    /// Counts a duration on a clock. It runs from its creation, and stops at exactly its duration.
    class Timer {
    public:
        Timer(std::shared_ptr<Clock> clock, std::string id, float duration, bool persistant);

        const std::shared_ptr<Clock>& GetClock() const { return _clock; }
        const std::string& Id() const { return _id; }
        bool Persistant() const { return _persistant; }

        float Duration() const { return _duration; }
        void SetDuration(float duration) { _duration = duration; }
        void AddDuration(float seconds) { _duration += seconds; }

        /// Its own rate, on top of the clock's.
        float TimeRate() const { return _timeRate; }
        void SetRate(float rate) { _timeRate = rate; }
        /// The two together, as animations and particles should run.
        float CumulateTimeRate() const { return _clock->TimeRate * _timeRate; }
        /// Does nothing while the clock stands still, when no rate could make up for it.
        void SetCumulateRate(float rate);
        float DeltaTime() const { return _clock->DeltaTime() * _timeRate; }

        float Time() const { return _time; }
        float TimeRemaining() const { return _duration - _time; }
        /// The elapsed share, unclamped, while it runs; 0 while it does not.
        float Progress() const;
        /// The elapsed share from 0 to 1, running or not.
        float Progression() const;
        bool IsFinished() const { return _duration <= _time; }
        bool IsRunning() const { return _isRunning; }

        /// Starts over, and runs.
        void Reset();
        void Pause() { _isRunning = false; }
        void Resume() { _isRunning = true; }

        /// These complete a timer that is at its end, running or not, and return whether they did.
        bool JumpTime(float time);
        bool AddTime(float seconds) { return JumpTime(_time + seconds); }
        bool Check();
        void End() { JumpTime(_duration); }
        /// Goes to the end silently; if it is running, its next step completes it.
        void Finish() { _time = _duration; }

        /// One frame's step. Returns whether it completed.
        bool Update();

        /// After each step, with `Progression`.
        Event<float> Updated;
        /// It has stopped by then, so a handler may reset it.
        Event<> Completed;

    private:
        std::shared_ptr<Clock> _clock;
        std::string _id;
        float _duration;
        float _time = 0;
        float _timeRate = 1;
        bool _isRunning = true;
        bool _persistant;
    };

    /// Becomes ready a while after each use. A new one is not ready.
    class Cooldown {
    public:
        Cooldown(std::shared_ptr<Clock> clock, float duration) : _clock(std::move(clock)), _duration(duration) {}

        const std::shared_ptr<Clock>& GetClock() const { return _clock; }
        /// Cooldowns are nameless: always empty.
        std::string_view Id() const { return {}; }

        float Duration() const { return _duration; }
        void SetDuration(float duration) { _duration = duration; }
        void AddDuration(float seconds) { _duration += seconds; }

        float Time() const { return _time; }
        /// From 0 to 1.
        float Progress() const;
        bool IsReady() const { return _duration <= _time; }

        /// Starts the next cycle, ready or not.
        void Use();
        void Reset() { _time = 0; }
        void Pause() { _isRunning = false; }
        void Resume() { _isRunning = true; }

        /// One frame's step. Returns whether it became ready.
        bool Update();

        Event<> Ready;
        Event<> Used;

    private:
        std::shared_ptr<Clock> _clock;
        float _duration;
        float _time = 0;
        bool _isRunning = true;
    };

    /// A date and time to wait for, by the device's local calendar.
    struct Moment {
        /// Negative once it has passed.
        TimeSpan RemainingTime() const { return Target - DateTime::Now(); }
        bool IsReached() const { return RemainingTime() <= TimeSpan::zero(); }
        /// What remains; never negative.
        TimeSpan Time() const { return std::max(RemainingTime(), TimeSpan::zero()); }
        double RemainingSeconds() const { return Time().count(); }
        /// The elapsed share of the wait, from 0 to 1.
        float Progression() const;

        std::string Id;
        DateTime Creation;
        DateTime Target;
        /// For an owner that keeps the two dates as text; nothing here fills or reads them.
        std::string TargetDateString;
        std::string CreationDateString;
    };

    template <class T>
    using List = std::vector<std::shared_ptr<T>>;

    static std::shared_ptr<Clock> CreateClock(std::string_view id, float timeRate);
    /// Creates it at rate 1 if need be, as naming a clock below does too.
    static std::shared_ptr<Clock> GetClock(std::string_view id) { return CreateClock(id, 1); }
    static std::shared_ptr<Timer> CreateTimer(std::string_view clockId, std::string_view timerId, float duration,
                                              bool persistant = false);
    /// Always a new one.
    static std::shared_ptr<Cooldown> CreateCooldown(std::string_view clockId, float cooldownDuration);
    static std::shared_ptr<Moment> CreateMoment(std::string_view momentId, DateTime dateTime);

    /// Advances the clocks, then the timers, then the cooldowns. The game calls it once a frame. What a handler
    /// creates meanwhile waits for the next frame.
    static void Update();

    /// The first clock's, or the frame's while there is none.
    static float DeltaTime();

    /// In the order they were added.
    static const List<Clock>& GetClocks() { return _clocks; }
    static const List<Timer>& GetTimers() { return _timers; }
    static const List<Cooldown>& GetCooldowns() { return _cooldowns; }
    static const List<Moment>& GetMoments() { return _moments; }

    // These change only the lists above. A removed object keeps its id, and a removed clock keeps advancing.
    static void AddClock(std::shared_ptr<Clock> clock) { _clocks.push_back(std::move(clock)); }
    static void AddTimer(std::shared_ptr<Timer> timer) { _timers.push_back(std::move(timer)); }
    static void AddCooldown(std::shared_ptr<Cooldown> cooldown) { _cooldowns.push_back(std::move(cooldown)); }
    static void AddMoment(std::shared_ptr<Moment> moment) { _moments.push_back(std::move(moment)); }
    static bool RemoveClock(std::shared_ptr<Clock> clock) { return std::erase(_clocks, clock) > 0; }
    static bool RemoveTimer(std::shared_ptr<Timer> timer) { return std::erase(_timers, timer) > 0; }
    static bool RemoveCooldown(std::shared_ptr<Cooldown> cooldown) { return std::erase(_cooldowns, cooldown) > 0; }
    static bool RemoveMoment(std::shared_ptr<Moment> moment) { return std::erase(_moments, moment) > 0; }

    /// On top of every clock's rate.
    static inline float TimeRate = 1;

private:
    static inline List<Clock> _clocks;
    static inline List<Timer> _timers;
    static inline List<Cooldown> _cooldowns;
    static inline List<Moment> _moments;
};

} // namespace qelt

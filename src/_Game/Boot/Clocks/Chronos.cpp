/*
 * Advances game time in layers: the frame's delta is scaled by the global rate and the clock's,
 * then for a timer by its own. Timers and cooldowns add up the result and raise their events on
 * reaching their duration, while moments compare calendar dates and need no step. Objects with an
 * id are kept both in a private map, which finds them, and in a public list. The update walks the
 * clocks by map but timers and cooldowns by list, so a timer taken off its list stands still
 * although its id still finds it.
 */
#include "_Game/Boot/Clocks/Chronos.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Math/Math.h"
#include "Engine/Core/Time.h"

#include <map>

namespace qelt {

namespace {

template <class T>
using ById = std::map<std::string, std::shared_ptr<T>, std::less<>>;

ById<Chronos::Clock> clocksById;
ById<Chronos::Timer> timersById;
ById<Chronos::Moment> momentsById;
// Set once and not replaced, even if that clock is removed from the list.
std::shared_ptr<Chronos::Clock> firstClock;

// For a known id the maker is not called, so the rate, duration or date passed along is ignored.
template <class T, class Make>
std::shared_ptr<T> FindOrCreate(ById<T>& byId, Chronos::List<T>& list, std::string_view id, Make make)
{
    if (const auto found = byId.find(id); found != byId.end())
        return found->second;
    list.push_back(std::make_shared<T>(make(std::string(id))));
    byId.emplace(id, list.back());
    return list.back();
}

/// Steps a copy of the list, since handlers may change it. The copy's memory serves again in the next frame.
template <class T>
void UpdateAll(const Chronos::List<T>& list)
{
    // Moved out while in use, so a nested update would fill a list of its own and not the one
    // being walked.
    static Chronos::List<T> spare;
    Chronos::List<T> copy = std::move(spare);
    copy.assign(list.begin(), list.end());
    for (const std::shared_ptr<T>& item : copy) {
        if (item)
            Log::Guard(nullptr, [&] { item->Update(); });
    }
    // Clearing keeps the memory but lets go of the objects, which the spare would otherwise hold
    // alive until the next frame.
    copy.clear();
    spare = std::move(copy);
}

/// A wait of no length is over.
float ElapsedShare(double elapsed, double duration)
{
    return duration > 0 ? static_cast<float>(elapsed / duration) : 1;
}

} // namespace

float Chronos::Clock::DeltaTime() const
{
    return ::Time::Delta() * TimeRate * Chronos::TimeRate;
}

Chronos::Timer::Timer(std::shared_ptr<Clock> clock, std::string id, float duration, bool persistant)
    : _clock(std::move(clock)), _id(std::move(id)), _duration(duration), _persistant(persistant)
{}

// Divides the clock's share out: on a clock at rate 0.5, asking for 1 gives the timer a rate of 2.
void Chronos::Timer::SetCumulateRate(float rate)
{
    if (_clock->TimeRate != 0)
        _timeRate = rate / _clock->TimeRate;
}

float Chronos::Timer::Progress() const
{
    return _isRunning ? ElapsedShare(_time, _duration) : 0;
}

float Chronos::Timer::Progression() const
{
    return Math::Clamp01(ElapsedShare(_time, _duration));
}

void Chronos::Timer::Reset()
{
    _time = 0;
    _isRunning = true;
}

bool Chronos::Timer::JumpTime(float time)
{
    _time = time;
    return Check();
}

// The overshoot is dropped: at 2.03 of 2 seconds the time becomes 2. Whether the timer runs is not
// tested, so one left at its end raises Completed again at each call.
bool Chronos::Timer::Check()
{
    if (!IsFinished())
        return false;
    _time = _duration;
    _isRunning = false;
    Completed.Raise();
    return true;
}

bool Chronos::Timer::Update()
{
    if (!_isRunning)
        return false;
    _time += DeltaTime();
    // Comes before the check, so the last step reports 1 and then raises Completed.
    Updated.Raise(Progression());
    return Check();
}

float Chronos::Cooldown::Progress() const
{
    return Math::Clamp01(ElapsedShare(_time, _duration));
}

void Chronos::Cooldown::Use()
{
    _time = 0;
    _isRunning = true;
    Used.Raise();
}

// The test for readiness at the top makes Ready fire once a cycle, since the time then rests at
// the duration until Use or Reset. A cooldown with a duration of 0 is ready from the start and
// does not raise it.
bool Chronos::Cooldown::Update()
{
    if (!_isRunning || IsReady())
        return false;
    _time += _clock->DeltaTime();
    if (!IsReady())
        return false;
    _time = _duration;
    Ready.Raise();
    return true;
}

// Four days into a wait of ten gives 0.4. A target equal to the creation date gives 1.
float Chronos::Moment::Progression() const
{
    return Math::Clamp01(ElapsedShare((DateTime::Now() - Creation).count(), (Target - Creation).count()));
}

std::shared_ptr<Chronos::Clock> Chronos::CreateClock(std::string_view id, float timeRate)
{
    auto clock = FindOrCreate(clocksById, _clocks, id, [&](std::string key) { return Clock(key, timeRate); });
    if (!firstClock)
        firstClock = clock;
    return clock;
}

std::shared_ptr<Chronos::Timer> Chronos::CreateTimer(std::string_view clockId, std::string_view timerId, float duration,
                                                     bool persistant)
{
    // The clock is looked up inside the maker, so asking for an existing timer does not create the
    // clock named.
    return FindOrCreate(timersById, _timers, timerId,
                        [&](std::string key) { return Timer(GetClock(clockId), key, duration, persistant); });
}

std::shared_ptr<Chronos::Cooldown> Chronos::CreateCooldown(std::string_view clockId, float cooldownDuration)
{
    return _cooldowns.emplace_back(std::make_shared<Cooldown>(GetClock(clockId), cooldownDuration));
}

std::shared_ptr<Chronos::Moment> Chronos::CreateMoment(std::string_view momentId, DateTime dateTime)
{
    return FindOrCreate(momentsById, _moments, momentId, [&](std::string key) {
        return Moment{key, DateTime::Now(), dateTime};
    });
}

void Chronos::Update()
{
    // Clocks go first, so that handlers of timers and cooldowns read clock times that include this
    // frame.
    for (const auto& [id, clock] : clocksById)
        clock->Update();
    UpdateAll(_timers);
    UpdateAll(_cooldowns);
}

float Chronos::DeltaTime()
{
    return firstClock ? firstClock->DeltaTime() : ::Time::Delta();
}

} // namespace qelt

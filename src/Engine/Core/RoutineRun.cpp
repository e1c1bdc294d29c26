/*
 * Keeps the started routines in one list and resumes those whose waits are over. While a coroutine
 * runs, `Enter` or a wait method records what comes next, and `Resume` acts on that once control
 * returns. A run also stays linked to its host until it ends or is stopped.
 */
#include "Engine/Core/RoutineRun.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

#include <vector>

namespace {

// Frame deltas are floats, so thirty sixtieths may add up to a hair under a half.
constexpr double TimeTolerance = 1e-6;

/// Oldest first. Those that have ended are dropped once a frame.
std::vector<Ref<RoutineRun>> runs;

/// Whether any run may be waiting for each point, so that the rare points cost nothing.
std::array<bool, 3> isAwaited{};

} // namespace

// `_innermost` is declared before `_outermost`, so the frame is read before the move empties
// `routine`.
RoutineRun::RoutineRun(Routine routine, RoutineHost& host, Ref<Object> owner)
    : _innermost(routine._frame), _host(&host), _next(host._first), _outermost(std::move(routine)), _owner(owner)
{
    _innermost.promise().run = this;
    if (_next)
        _next->_previous = this;
    host._first = this;
}

Ref<RoutineRun> RoutineRun::Start(Routine routine, RoutineHost& host, Ref<Object> owner)
{
    if (routine.await_ready())
        return {};
    const Ref<RoutineRun> run = new RoutineRun(std::move(routine), host, owner);
    runs.push_back(run);
    run->Resume();
    return run;
}

void RoutineRun::ResumeAll(RoutinePoint point)
{
    // Cleared before the loop, so that a routine which waits for this point again sets the flag
    // anew for the next pass.
    if (point != RoutinePoint::Update && !std::exchange(isAwaited[static_cast<int>(point)], false))
        return;

    bool hasEnded = false;
    // The count is fixed and the list indexed because a resumed routine may start others, which
    // grows the vector; those have already run to their first wait.
    for (std::size_t i = 0, count = runs.size(); i < count; ++i) {
        RoutineRun* run = runs[i].Get();
        if (!run)
            hasEnded = true;
        else if (run->IsDue(point))
            run->Resume();
    }
    if (hasEnded)
        std::erase(runs, nullptr);
}

void RoutineRun::Stop()
{
    if (IsStopped())
        return;
    LeaveHost();
    // A coroutine's frame must not be destroyed while it executes, so a run stopped from within is
    // left for `Resume` to delete.
    if (!_isResuming)
        delete this;
}

void RoutineRun::Enter(Routine::Frame callee, Routine::Frame caller)
{
    callee.promise().run = this;
    callee.promise().caller = caller;
    _innermost = callee;
}

void RoutineRun::WaitFor(RoutinePoint point)
{
    _point = point;
    _waitingSinceFrame = Time::FrameCount();
    // Forgets the previous wait, so `WaitUntil` and `WaitForEndOf` must set their own condition
    // after this call.
    _wakeTime = 0;
    _awaited = {};
    isAwaited[static_cast<int>(point)] = true;
}

void RoutineRun::WaitUntil(double time, bool isUnscaled)
{
    WaitFor(RoutinePoint::Update);
    _wakeTime = time - TimeTolerance;
    _isUnscaled = isUnscaled;
}

void RoutineRun::WaitForEndOf(RoutineHandle other)
{
    WaitFor(RoutinePoint::Update);
    _awaited = other;
}

bool RoutineRun::IsDue(RoutinePoint point) const
{
    if (point != _point)
        return false;
    if (point != RoutinePoint::Update)
        return true;
    const double now = _isUnscaled ? Time::UnscaledNow() : Time::Now();
    // A wait begun in frame 10 is due in frame 11 at the earliest, even for zero seconds. A NaN
    // wake time counts as reached.
    return Time::FrameCount() > _waitingSinceFrame && !(now < _wakeTime) && !_awaited;
}

void RoutineRun::Resume()
{
    // Calls and returns between coroutines bounce through this loop, so a long chain never deepens the stack.
    _isResuming = true;
    while (_innermost) {
        const Routine::Frame resumed = _innermost;
        resumed.resume();
        if (resumed.done())
            _innermost = resumed.promise().caller;
        else if (_innermost == resumed)
            break;
    }
    _isResuming = false;

    if (_innermost && !IsStopped())
        return;
    // Copied out first, since the members are gone after `delete this`.
    const std::exception_ptr exception = _outermost._frame.promise().exception;
    const Ref<Object> owner = _owner;
    LeaveHost();
    delete this;
    if (exception)
        Log::Fault(exception, owner.Get());
}

void RoutineRun::LeaveHost()
{
    if (!_host)
        return;
    (_previous ? _previous->_next : _host->_first) = _next;
    if (_next)
        _next->_previous = _previous;
    _host = nullptr;
}

/*
 * Joins co_await to RoutineRun: each await_suspend here finds the run through the suspended
 * frame's promise and tells it what to wait for. Hosts start runs and stop them, and handles look
 * their run up anew on each use.
 */
#include "Engine/Core/Routine.h"

#include "Engine/Core/RoutineRun.h"
#include "Engine/Core/Time.h"

Routine::~Routine()
{
    if (_frame)
        _frame.destroy();
}

void Routine::await_suspend(Frame caller) const
{
    // The awaited routine is entered on the caller's own run, not started as a separate one.
    caller.promise().run->Enter(_frame, caller);
}

void Routine::await_resume() const
{
    // A failure in the awaited routine surfaces at the caller's co_await.
    if (_frame && _frame.promise().exception)
        std::rethrow_exception(_frame.promise().exception);
}

RoutineHandle::operator bool() const
{
    const RoutineRun* run = _run.Get();
    return run && !run->IsStopped();
}

void RoutineHandle::Stop() const
{
    if (RoutineRun* run = _run.Get())
        run->Stop();
}

void RoutineHandle::await_suspend(Routine::Frame frame) const
{
    frame.promise().run->WaitForEndOf(*this);
}

RoutineHandle RoutineHost::Start(Routine routine, Ref<Object> owner)
{
    RoutineHandle handle;
    handle._run = RoutineRun::Start(std::move(routine), *this, owner);
    return handle;
}

void RoutineHost::StopAll()
{
    // Ends only because _first moves on, so Stop has to unlink the run.
    while (_first)
        _first->Stop();
}

void NextFrame::await_suspend(Routine::Frame frame) const
{
    frame.promise().run->WaitFor(RoutinePoint::Update);
}

void Seconds::await_suspend(Routine::Frame frame) const
{
    // The deadline is fixed once, as the wait begins. The flag goes with its clock: false for Now,
    // true for UnscaledNow.
    frame.promise().run->WaitUntil(Time::Now() + duration, false);
}

void RealSeconds::await_suspend(Routine::Frame frame) const
{
    frame.promise().run->WaitUntil(Time::UnscaledNow() + duration, true);
}

void EndOfFrame::await_suspend(Routine::Frame frame) const
{
    frame.promise().run->WaitFor(RoutinePoint::EndOfFrame);
}

void FixedStep::await_suspend(Routine::Frame frame) const
{
    frame.promise().run->WaitFor(RoutinePoint::FixedStep);
}

void ResumeRoutines(RoutinePoint point)
{
    RoutineRun::ResumeAll(point);
}

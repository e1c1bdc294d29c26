#pragma once

#include "Engine/Core/Ref.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

class Object;
class RoutineRun;

/// Work that spans frames, written as a coroutine. It does nothing until it is started (`StartRoutine`) or awaited
/// by another routine, and takes its parameters by value. It may `co_await` the waits below, a `Routine` or a
/// `RoutineHandle`. When it is stopped, its locals are destroyed as on a return.
///
/// Never make a capturing lambda a coroutine: its captures end before the routine does. And since g++ 12
/// miscompiles some temporaries inside `co_await`, give anything that holds a lambda a name first.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        RoutineRun* run = nullptr;
        Frame caller;
        std::exception_ptr exception;
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    ~Routine();

    bool await_ready() const { return !_frame || _frame.done(); }
    void await_suspend(Frame caller) const;
    void await_resume() const;

private:
    friend class RoutineRun;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// A started routine. Tests false once the routine has ended or been stopped; awaiting it waits for that.
class RoutineHandle {
public:
    RoutineHandle() = default;

    explicit operator bool() const;

    /// Safe at any time. A routine that stops itself runs on to its next wait.
    void Stop() const;

    bool await_ready() const { return !*this; }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}

private:
    friend class RoutineHost;

    Ref<RoutineRun> _run;
};

/// The running routines of one owner, which end with it. Every component has one.
class RoutineHost {
public:
    RoutineHost() = default;
    RoutineHost(const RoutineHost&) = delete;
    RoutineHost& operator=(const RoutineHost&) = delete;
    ~RoutineHost() { StopAll(); }

    /// Runs the routine to its first wait. An exception that escapes it ends the program, at `owner` (`Log::Fault`).
    RoutineHandle Start(Routine routine, Ref<Object> owner);
    void StopAll();

private:
    friend class RoutineRun;

    RoutineRun* _first = nullptr;
};

/// Waits for the routine step of the next frame.
struct NextFrame : std::suspend_always {
    void await_suspend(Routine::Frame frame) const;
};

/// Waits for that much scaled time, and at least for the next frame.
struct Seconds : std::suspend_always {
    explicit Seconds(float seconds) : duration(seconds) {}
    void await_suspend(Routine::Frame frame) const;

    float duration;
};

/// Like `Seconds`, whatever the time scale.
struct RealSeconds : std::suspend_always {
    explicit RealSeconds(float seconds) : duration(seconds) {}
    void await_suspend(Routine::Frame frame) const;

    float duration;
};

/// Waits until this frame has been drawn.
struct EndOfFrame : std::suspend_always {
    void await_suspend(Routine::Frame frame) const;
};

/// Waits until the next fixed step has been simulated.
struct FixedStep : std::suspend_always {
    void await_suspend(Routine::Frame frame) const;
};

/// The places in a frame where routines resume.
enum class RoutinePoint { FixedStep, Update, EndOfFrame };

/// For the frame loop: resumes the routines that wait for that point and are due, oldest first.
void ResumeRoutines(RoutinePoint point);

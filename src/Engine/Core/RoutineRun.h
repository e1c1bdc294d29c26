#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"

/// One started routine: the chain of coroutines that await one another, and what the innermost waits for.
/// The inside of Routine.h. A run owns itself, and deletes itself when it ends or is stopped.
class RoutineRun final : public Owner {
public:
    static Ref<RoutineRun> Start(Routine routine, RoutineHost& host, Ref<Object> owner);
    static void ResumeAll(RoutinePoint point);

    void Stop();
    bool IsStopped() const { return _host == nullptr; }

    void Enter(Routine::Frame callee, Routine::Frame caller);
    void WaitFor(RoutinePoint point);
    void WaitUntil(double time, bool isUnscaled);
    void WaitForEndOf(RoutineHandle other);

private:
    RoutineRun(Routine routine, RoutineHost& host, Ref<Object> owner);
    ~RoutineRun() override = default;

    bool IsDue(RoutinePoint point) const;
    void Resume();
    void LeaveHost();

    Routine::Frame _innermost;
    RoutinePoint _point = RoutinePoint::Update;
    bool _isResuming = false;
    bool _isUnscaled = false;
    std::int64_t _waitingSinceFrame = 0;
    double _wakeTime = 0;
    RoutineHandle _awaited;

    RoutineHost* _host;
    RoutineRun* _previous = nullptr;
    RoutineRun* _next = nullptr;
    Routine _outermost;
    Ref<Object> _owner;
};

#pragma once

#include "Engine/Core/Event.h"

/// Something that happens again and again, and counts how often. `Occurrence<>` carries no value, `Occurrence<T>` one.
template <class... Args>
class Occurrence {
public:
    Occurrence() = default;
    Occurrence(Event<Args...> repeating, Event<Args...> once) : action(std::move(repeating)), next(std::move(once)) {}

    void Trigger(Args... args)
    {
        ++_count;
        action.Raise(args...);
        std::exchange(next, {}).Raise(args...);
    }

    /// Drops the subscribers and keeps the count.
    void Clear()
    {
        action.Clear();
        next.Clear();
    }

    int Count() const { return _count; }

    /// Raised by every trigger.
    Event<Args...> action;
    /// Raised by the next trigger only, after `action`. Whoever subscribes meanwhile waits for the one after.
    Event<Args...> next;

private:
    int _count = 0;
};

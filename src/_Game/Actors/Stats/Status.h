#pragma once

#include "Engine/Core/Event.h"

/// An on/off flag with events. An incremental one counts: it goes off only when every activation has been undone.
class Status {
public:
    Status(bool value, bool incremental) : _value(value), _incremental(incremental) {}

    bool Value() const { return _value; }
    /// Raises nothing and leaves the count alone.
    void SetValue(bool value) { _value = value; }

    /// These return whether the flag changed.
    bool Activate();
    bool Deactivate();

    Event<> Activated;
    Event<> Deactivated;

private:
    bool _value;
    bool _incremental;
    int _count = 0;
};

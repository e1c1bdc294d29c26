/*
 * Flips a flag and raises the matching event only when it really changes.
 */
#include "_Game/Actors/Stats/Status.h"

bool Status::Activate()
{
    // A deactivation that came first leaves the count at -1, so the next activation only evens it
    // out.
    if (_incremental && ++_count < 1)
        return false;
    if (std::exchange(_value, true))
        return false;
    Activated.Raise();
    return true;
}

bool Status::Deactivate()
{
    if (_incremental && --_count > 0)
        return false;
    if (!std::exchange(_value, false))
        return false;
    Deactivated.Raise();
    return true;
}

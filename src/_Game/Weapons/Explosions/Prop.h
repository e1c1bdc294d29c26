#pragma once

#include "_Game/Actors/Pools/Collection.h"

/// A piece of an arena that a run can change.
class Prop : public Collection<Prop> {
public:
    /// Puts it back as it was. The level calls it on every prop when a run begins.
    virtual void Reset() {}
};

#pragma once

#include "Engine/Core/Roster.h"
#include "Engine/Scene/Component.h"

/// Numbers each spell for which a collider, body or joint is enabled. Physics orders everything by it, so a run never
/// depends on addresses, and an object that comes back from a pool starts afresh.
using PhysicsId = std::uint64_t;

/// What colliders, bodies and joints share: each step reads the enabled ones, so they can be changed at any time.
template <class Self>
class PhysicsComponent : public Component {
public:
    static Roster<Self>& Enabled()
    {
        static Roster<Self> roster;
        return roster;
    }

    PhysicsId GetPhysicsId() const { return _physicsId; }

private:
    void OnEnable() final
    {
        static PhysicsId last = 0;
        _physicsId = ++last;
        Enabled().Add(static_cast<Self&>(*this));
    }

    void OnDisable() final { Enabled().Remove(static_cast<Self&>(*this)); }

    PhysicsId _physicsId = 0;
};

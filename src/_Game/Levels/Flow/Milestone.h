#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Math/Vector.h"
#include "Engine/Reflection/EventList.h"
#include "Engine/Scene/Component.h"

/// A stop on a level's path. The level enters it when the player arrives, and moves on when it exits.
class Milestone : public Component {
public:
    static void Describe(TypeBuilder<Milestone>& type);

    virtual void Enter();
    virtual void Exit();
    /// The run is over with the player inside: it undoes what entering did, and tells nobody.
    virtual void Abandon() { _inside = false; }

    bool Inside() const { return _inside; }
    Vec3 Position() const;

    Event<> Entered;
    Event<> Exited;
    /// For content; each follows its event.
    EventList EnteredEvent;
    EventList ExitedEvent;
    bool AlignWithPathway = true;

private:
    bool _inside = false;
};

/// A stop that is passed through at once.
class Waypoint final : public Milestone {
public:
    void Enter() override;
};

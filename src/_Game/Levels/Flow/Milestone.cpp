/*
 * Each change of state sets the flag first, then raises the event, then invokes the content's
 * list, so listeners already see the new `Inside()`.
 */
#include "_Game/Levels/Flow/Milestone.h"

#include "Engine/Engine.h"

REGISTER_TYPE(Milestone);
REGISTER_TYPE(Waypoint);

void Milestone::Describe(TypeBuilder<Milestone>& type)
{
    type.Field("AlignWithPathway", &Milestone::AlignWithPathway);
    type.Field("EnteredEvent", &Milestone::EnteredEvent);
    type.Field("ExitedEvent", &Milestone::ExitedEvent);
}

void Milestone::Enter()
{
    _inside = true;
    Entered.Raise();
    EnteredEvent.Invoke();
}

void Milestone::Exit()
{
    _inside = false;
    Exited.Raise();
    ExitedEvent.Invoke();
}

Vec3 Milestone::Position() const
{
    return GetTransform().Position();
}

void Waypoint::Enter()
{
    Milestone::Enter();
    // Entered and left in one call, so `Exited` is raised before `Enter` returns.
    Exit();
}

/*
 * Looks up the projectile on its own object, then leaves the timer to the base class.
 */
#include "_Game/Actors/Clocks/ProjectileClock.h"

#include "Engine/Engine.h"
#include "_Game/Weapons/Projectiles/Projectile.h"

REGISTER_TYPE(ProjectileClock);

void ProjectileClock::Initialize(std::string_view clockId, std::string_view timerId)
{
    _projectile = GetComponent<Projectile>();
    Clockable::Initialize(clockId, timerId);
}

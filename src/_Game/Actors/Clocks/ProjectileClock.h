#pragma once

#include "_Game/Actors/Clocks/Clockable.h"

class Projectile;

/// A timer for a projectile. Flights are never slowed, so it passes its rate on to nothing.
class ProjectileClock final : public Clockable {
public:
    void Initialize(std::string_view clockId, std::string_view timerId) override;

    Ref<Projectile> GetProjectile() const { return _projectile; }

private:
    Ref<Projectile> _projectile;
};

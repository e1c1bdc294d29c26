#pragma once

#include "_Game/Actors/Mobs/Mob.h"

/// Kills itself in place of attacking, and then gives no experience. The harm comes from an effect on its death.
class BoomerMob final : public Mob {
private:
    void OnEnable() override;
    void EnterAttackState() override;
};

#pragma once

#include "_Game/Actors/Attacks/PawnAttack.h"

/// Hurts its target at the moment of the hit.
class MeleeAttack final : public PawnAttack {
private:
    void TriggerAttack() override;
};

#pragma once

#include "_Game/Actors/Attacks/PawnAttack.h"

/// Hurts its target at the moment of the hit.
class MeleeAttack final : public PawnAttack {
public:
    static void Describe(TypeBuilder<MeleeAttack>& type);

    /// Metres from edge to edge: an arm, a club, a lunge. Farther is no melee, and a mob that strikes from across
    /// the arena is one that the player can neither see coming nor step away from.
    static constexpr double LongestReach = 3;

private:
    void Check() const;

    void TriggerAttack() override;
};

#pragma once

#include "_Game/Actors/Pawns/Pawn.h"
#include "_Game/Weapons/Effects/EffectKind.h"

/// Heals by its intensity at every tick.
class HealOverTimeEffect final : public EffectKind<Pawn> {
public:
    static void Describe(TypeBuilder<HealOverTimeEffect>& type);

    std::string Print() const override;

private:
    class Instance;

    std::shared_ptr<Effect<Pawn>> CreateInstance(Pawn& target) override;

    /// In seconds; the first tick also waits so long.
    float _delayBetweenTick = 1;
};

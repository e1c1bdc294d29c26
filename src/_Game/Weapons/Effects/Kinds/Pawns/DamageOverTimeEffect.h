#pragma once

#include "_Game/Actors/Pawns/Pawn.h"
#include "_Game/Weapons/Effects/EffectKind.h"

/// Deals its intensity as damage at every tick. A refresh starts the ticks over.
class DamageOverTimeEffect final : public EffectKind<Pawn> {
public:
    static void Describe(TypeBuilder<DamageOverTimeEffect>& type);

    Color GetColor() const override;
    std::string Print() const override;
    StatChanges TryGetStatChange() const override;

private:
    class Instance;

    std::shared_ptr<Effect<Pawn>> CreateInstance(Pawn& target) override;

    /// In seconds; the first tick also waits so long.
    float _delayBetweenTick = 1;
};

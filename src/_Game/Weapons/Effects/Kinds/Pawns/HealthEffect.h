#pragma once

#include "_Game/Actors/Pawns/Pawn.h"
#include "_Game/Weapons/Effects/EffectKind.h"

/// Raises the maximum health while it is held.
class HealthEffect final : public EffectKind<Pawn> {
public:
    static void Describe(TypeBuilder<HealthEffect>& type);

    std::string Print() const override;

private:
    class Instance;

    void CheckIntensity() const;
    std::shared_ptr<Effect<Pawn>> CreateInstance(Pawn& target) override;

    /// Whether the intensity is a factor. Otherwise it is an amount, which is also healed.
    bool _multiplier = false;
};

/*
 * Declares the slow, whose color, text and tier changes are its own, while the work on a pawn is
 * left to the nested Instance.
 */
#pragma once

#include "_Game/Actors/Pawns/Pawn.h"
#include "_Game/Weapons/Effects/EffectKind.h"

/// Multiplies a pawn's speed by its intensity: 0.7 is 30% slower.
class SlowEffect final : public EffectKind<Pawn> {
public:
    static void Describe(TypeBuilder<SlowEffect>& type);

    Color GetColor() const override;
    std::string Print() const override;
    StatChanges TryGetStatChange() const override;

private:
    class Instance;

    // Hides the base's check of this name, so the base's must be called qualified.
    void CheckIntensity() const;
    std::shared_ptr<Effect<Pawn>> CreateInstance(Pawn& target) override;
};

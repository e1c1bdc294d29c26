#pragma once

#include "_Game/Actors/Pawns/Pawn.h"
#include "_Game/Weapons/Effects/EffectKind.h"

/// Holds a mob still. It does nothing to any other pawn.
class StunEffect final : public EffectKind<Pawn> {
public:
    Color GetColor() const override;
    std::string Print() const override;
    StatChanges TryGetStatChange() const override;

private:
    class Instance;

    std::shared_ptr<Effect<Pawn>> CreateInstance(Pawn& target) override;
};

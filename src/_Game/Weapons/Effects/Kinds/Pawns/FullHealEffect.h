#pragma once

#include "_Game/Actors/Pawns/Pawn.h"
#include "_Game/Weapons/Effects/EffectKind.h"

/// Gives a hurt pawn all its health back.
class FullHealEffect final : public EffectKind<Pawn> {
public:
    std::string Print() const override;

private:
    class Instance;

    bool Admits(const EffectHandlerBase& handler, Pawn& target) const override;
    std::shared_ptr<Effect<Pawn>> CreateInstance(Pawn& target) override;
};

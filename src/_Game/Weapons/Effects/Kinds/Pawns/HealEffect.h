#pragma once

#include "_Game/Actors/Pawns/Pawn.h"
#include "_Game/Weapons/Effects/EffectKind.h"

/// Heals a hurt pawn by its intensity, once.
class HealEffect final : public EffectKind<Pawn> {
public:
    std::string Print() const override;

private:
    class Instance;

    bool Admits(const EffectHandlerBase& handler, Pawn& target) const override;
    std::shared_ptr<Effect<Pawn>> CreateInstance(Pawn& target) override;
};

#pragma once

#include "_Game/Actors/Pawns/Pawn.h"
#include "_Game/Weapons/Effects/EffectKind.h"

/// Gives its intensity as in-run experience to a pawn that has a rank.
class ExperienceEffect final : public EffectKind<Pawn> {
public:
    std::string Print() const override;

private:
    class Instance;

    std::shared_ptr<Effect<Pawn>> CreateInstance(Pawn& target) override;
};

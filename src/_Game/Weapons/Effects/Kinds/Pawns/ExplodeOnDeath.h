#pragma once

#include "_Game/Actors/Pawns/Pawn.h"
#include "_Game/Weapons/Effects/EffectKind.h"
#include "_Game/Weapons/Explosions/ExplosionMaster.h"

/// Makes a fatal hit blow the pawn up. The blast deals the intensity and spares no faction, so it may set off others.
class ExplodeOnDeath final : public EffectKind<Pawn> {
public:
    static void Describe(TypeBuilder<ExplodeOnDeath>& type);

    std::string Print() const override;

private:
    class Instance;

    std::shared_ptr<Effect<Pawn>> CreateInstance(Pawn& target) override;

    ExplosionMaster::ExplosionType _explosionType = ExplosionMaster::ExplosionType::DEFAULT;
    /// Given to every pawn that the blast hits.
    std::vector<Ref<EffectData>> _effects;
    float _range = 1;
    /// Whether a pawn that is spared its death is disarmed all the same.
    bool _onlyOnce = false;
};

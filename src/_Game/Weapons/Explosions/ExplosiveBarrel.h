#pragma once

#include "_Game/Weapons/Explosions/Prop.h"

class EffectData;
class Pawn;

/// A prop that explodes when it is destroyed, and stands again for the next run.
class ExplosiveBarrel final : public Prop {
public:
    static void Describe(TypeBuilder<ExplosiveBarrel>& type);

    void Reset() override;

private:
    void OnCreate() override;

    void Arm();
    void OnDied();

    /// On an object of its own, so that the prop stays listed while the pawn is hidden.
    Ref<Pawn> _pawn;
    /// An `ExplodeOnDeath`.
    Ref<EffectData> _effect;
    /// Where the pawn stands until a bullet shoves it.
    Vec3 _place;
};

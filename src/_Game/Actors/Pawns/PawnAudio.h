#pragma once

#include "Engine/Scene/Component.h"
#include "_Game/Toolkit.h"

class Pawn;
struct Damage;

/// Plays a sound when the pawn beside it is hurt, and another when the blow is fatal. Either may be left out.
class PawnAudio final : public Component {
public:
    static void Describe(TypeBuilder<PawnAudio>& type);

private:
    void OnCreate() override;
    void OnDamaged(Pawn& pawn, Damage& damage);

    Ref<AudioData> _damageAudio;
    Ref<AudioData> _deathAudio;
};

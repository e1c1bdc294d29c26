#pragma once

#include "_Game/Hud/Health/HealthCircle.h"

class Palette;
class Pawn;
struct Damage;

/// The health ring of the pawn that it sits under, in the colour of its faction. With no pawn it removes itself.
class PawnHealthCircle final : public HealthCircle {
public:
    enum class Mode {
        DEFAULT,      ///< always shown
        ONLY_WHEN_IT, ///< shown from the first hit on
        NEVER,
    };

    static void Describe(TypeBuilder<PawnHealthCircle>& type);

    /// Each ring takes up a change at its pawn's next event.
    static inline Mode CurrentMode = Mode::ONLY_WHEN_IT;

    /// Call it for a ring that was added after its pawn's initialisation.
    void OnInitialized(Pawn& pawn);

private:
    void OnCreate() override;

    void OnDamaged(Pawn& pawn, Damage& damage);
    void OnDied();
    void OnHealed();

    Ref<Palette> _palette;
    /// The nearest above it, when empty.
    Ref<Pawn> _pawn;
};

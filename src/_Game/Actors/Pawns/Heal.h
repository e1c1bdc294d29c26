#pragma once

#include "Engine/Core/Ref.h"

class Pawn;

/// One heal of one pawn: `Heal(pawn, 20).Trigger()`.
struct Heal {
    Heal(Ref<Pawn> target, float amount, bool critical = false) : Amount(amount), Critical(critical), Target(target) {}

    /// Applies it, and shows its floating number whether or not the target took it.
    void Trigger();

    float Amount;
    bool Critical;
    /// Set by the target when it was more than the target had room for.
    bool Over = false;
    Ref<Pawn> Target;
};

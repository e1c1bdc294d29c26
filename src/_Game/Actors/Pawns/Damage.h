#pragma once

#include "Engine/Core/Math/Vector.h"
#include "Engine/Core/Ref.h"
#include "_Game/Weapons/Effects/DamageLibrary.h"

class Pawn;

/// One hit on one pawn: `Damage(attacker, victim, 4).Trigger()`.
struct Damage {
    Damage(Ref<Pawn> damager, Ref<Pawn> target, float amount, bool critical = false,
           DamageLibrary::DamageType type = DamageLibrary::DamageType::RAW, Vec2 direction = {}, bool isDot = false);

    /// Applies it, and shows its floating number whether or not the target took it.
    void Trigger();

    Vec3 WorldDirection() const { return {Direction.x, 0, Direction.y}; }

    float Amount;
    bool Critical;
    /// Set by the target. A listener to `Pawn::Damaged` may clear it to keep the pawn alive.
    bool Fatal = false;
    DamageLibrary::DamageType Type;
    /// May be empty.
    Ref<Pawn> Damager;
    Ref<Pawn> Target;
    /// On the ground plane; zero when the hit has none.
    Vec2 Direction;
    bool IsDamageOverTime;
};

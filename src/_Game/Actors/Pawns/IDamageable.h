#pragma once

#include "Engine/Core/Event.h"
#include "_Game/Actors/Pawns/Damage.h"
#include "_Game/Actors/Pawns/Heal.h"

/// Something on the ground plane that can be hurt, healed and killed. Each event follows the change that it reports.
class IDamageable {
public:
    /// Before any death, while the health may be below zero.
    Event<Pawn&, Damage&> Damaged;
    Event<Pawn&, Heal&> Healed;
    /// With the damage that killed, or null when the death comes later than the blow, as a mob's does.
    Event<Pawn&, const Damage*> Died;
    Event<Pawn&> Revived;

    virtual float Health() const = 0;
    virtual float MaxHealth() const = 0;
    virtual int Faction() const = 0;
    virtual bool IsDead() const = 0;
    virtual float Radius() const = 0;
    virtual Vec2 PlanePosition() const = 0;

    /// These return whether it was taken.
    virtual bool TakeDamage(Damage& damage) = 0;
    virtual bool TakeHeal(Heal& heal) = 0;

    virtual void Die(const Damage* damage) = 0;
    virtual void Revive() = 0;

protected:
    ~IDamageable() = default;
};

#pragma once

#include "_Game/Actors/Pawns/IDamageable.h"
#include "_Game/Actors/Pools/Collection.h"
#include "_Game/Actors/Stats/Stat.h"
#include "_Game/Weapons/Effects/EffectHandler.h"

/// Every actor that can be damaged: the player, a mob, the boss's rock, a barrel. To weapons it is a circle on the
/// ground plane, whose points are (world x, world z). A subclass that overrides a hook calls the one here.
class Pawn : public Collection<Pawn>, public IDamageable {
public:
    using Pawns = std::vector<Ref<Pawn>>;

    static constexpr int NoFaction = -1;
    static constexpr int PlayerFaction = 0;
    static constexpr int OpponentFaction = 1;

    static void Describe(TypeBuilder<Pawn>& type);

    // The hit queries find enabled, living, hittable pawns that are not of `faction`, nearest first. Touching counts.

    /// Those that a ray of that thickness touches.
    static Pawns Hitscan(Vec2 position, Vec2 direction, float range, float thickness = 0.1f,
                         int faction = PlayerFaction);
    /// Those in range whose centres lie in a sector `angle` degrees wide.
    static Pawns Cleave(Vec2 position, Vec2 direction, float range, float angle = 45, int faction = PlayerFaction);
    static Pawns Circle(Vec2 position, float range, int faction = PlayerFaction);

    /// For searches that run every frame: these replace the contents of a list that the caller keeps.
    static void Hitscan(Vec2 position, Vec2 direction, float range, float thickness, int faction, Pawns& found);
    static void Cleave(Vec2 position, Vec2 direction, float range, float angle, int faction, Pawns& found);
    static void Circle(Vec2 position, float range, int faction, Pawns& found);

    static bool IsLineIntersectingCircle(Vec2 start, Vec2 end, Vec2 centre, float radius);

    float Health() const final { return _currentHealth; }
    float MaxHealth() const final { return _health.Value(); }
    FloatStat& HealthStat() { return _health; }
    float MissingHealth() const { return MaxHealth() - Health(); }
    /// A fraction, not clamped.
    float HealthPercentage() const { return Health() / MaxHealth(); }
    bool FullHealth() const { return Health() >= MaxHealth(); }
    bool ZeroHealth() const { return Health() <= 0; }

    bool IsDead() const final { return _isDead; }
    bool IsHittable() const { return _isHittable && !_isDoomed; }
    virtual bool CanTakeDamage() const { return !_isDead; }

    float Radius() const final { return _radius; }
    int Faction() const final { return _faction; }

    EffectHandler<Pawn>& GetEffectHandler() { return _effectHandler; }

    Vec3 WorldPosition() const;
    Vec2 PlanePosition() const final;
    /// Unlike a position, (z, x), so that a positive angle between two of them is a clockwise turn.
    Vec2 PlaneForward() const;

    /// Starts a life: active, hittable, at full health and with no effects.
    virtual void Initialize();
    /// Leaves the current health as it is.
    virtual void SetMaxHealth(float maxHealth) { _health.SetBaseValue(maxHealth); }
    virtual void SetRadius(float radius) { _radius = radius; }
    void SetFaction(int faction);

    /// A pawn dies once: while the listeners of a fatal blow run, it refuses more damage and no hit query finds it, so
    /// it is not caught in its own explosion.
    bool TakeDamage(Damage& damage) override;
    bool TakeHeal(Heal& heal) override;
    /// Takes all its health as damage, with no floating number.
    void Kill();
    void Die(const Damage* damage) override;
    /// Starts another life with the effects that it has.
    void Revive() override;

    /// The player's aim has come onto it, or left it.
    virtual void Aim(bool value) { Aimed.Raise(*this, value); }
    /// Its reaction to a blow that it has survived.
    virtual void Hit() {}

    Event<Pawn&> Initialized;
    Event<Pawn&, bool> Aimed;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

    float _radius = 1;
    int _faction = PlayerFaction;
    FloatStat _health{10};
    float _currentHealth = 0;
    bool _isDead = false;
    bool _isHittable = false;

private:
    template <class Touches>
    static void Find(Vec2 position, int sparedFaction, Pawns& found, Touches touches);

    void ReportDamage(Damage& damage);
    void RestoreLife();

    EffectHandler<Pawn> _effectHandler;
    /// `Damaged` is reporting a fatal blow.
    bool _isDoomed = false;
};

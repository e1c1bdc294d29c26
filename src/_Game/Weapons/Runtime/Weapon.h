#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Math/Vector.h"
#include "_Game/Actors/Stats/Stat.h"
#include "_Game/Weapons/Data/WeaponData.h"
#include "_Game/Weapons/Effects/EffectHandler.h"

class Pawn;
class Projectile;
class WeaponHandler;
struct Damage;

/// A weapon in a wielder's inventory: its magazine, its charge and its upgrades. It turns the trigger into shots, and
/// shots into damage. Directions are unit vectors on the ground plane.
///
/// It is always held by `std::shared_ptr`. Its projectiles hold it too, so they hit even after it has been dropped.
class Weapon final : public Owner, public std::enable_shared_from_this<Weapon> {
public:
    /// How far every ray and launched projectile reaches.
    static constexpr float MAX_RANGE = 10;
    /// How fast the charge swings, in radians a second.
    static constexpr float MAX_SPEED = 2.5f;
    /// The distance and the blast radius of a throw with no charge.
    static constexpr float MIN_RANGE = 1.5f;
    static constexpr float MIN_THICKNESS = 0.75f;

    /// Its magazine starts empty.
    Weapon(Ref<WeaponData> data, Ref<WeaponHandler> handler);

    Ref<WeaponData> Data() const { return _data; }
    Ref<WeaponHandler> GetWeaponHandler() const { return _handler; }
    EffectHandler<Weapon>& GetEffectHandler() { return _effectHandler; }
    /// A weapon is ready from its construction.
    bool IsInitialized() const { return true; }

    /// For each hit.
    FloatStat& GetDamage() { return _damage; }
    /// The magazine's size. A change shows at the next reload.
    IntStat& Magazine() { return _magazine; }
    const IntStat& Magazine() const { return _magazine; }

    int Ammo() const { return _ammo; }
    bool Can() const { return _handler && _ammo > 0; }
    bool IsEmpty() const { return _ammo <= 0; }
    bool IsFull() const { return _ammo >= _magazine.Value(); }
    /// The share of the magazine that is loaded.
    float Percentage() const;

    void Reload();
    void Empty();
    /// One more bullet, silently, even beyond the magazine's size.
    void Chamber() { ++_ammo; }

    /// Ages its effects.
    void Update(float deltaTime);

    // The trigger. The use mode decides which of them fires.
    void Press(Vec2 direction);
    void Hold(Vec2 direction);
    void Release(Vec2 direction);

    /// Spends a bullet on a shot, if there is one.
    bool TryShoot(Vec2 direction);
    /// A shot that costs nothing. Returns the pawns that it hit at once, each as often as it was hit.
    std::vector<Ref<Pawn>> Shoot(Vec2 direction);
    /// One extra straight projectile, which raises neither `Projectiled` nor `Missed`.
    void DoubleShot(Vec3 position, Vec2 direction);
    /// What the last bullet hit at once.
    const std::vector<Ref<Pawn>>& Targets() const { return _targets; }
    /// True inside the damage of a hit that has killed its target, before `Killed` is raised: whatever the death sets
    /// off there, such as the end of a step, happens before this weapon reports the kill.
    bool IsKilling() const;

    /// The pawns that a shot that way is aimed at. The list is good until the next search.
    const std::vector<Ref<Pawn>>& Search(Vec2 direction);
    /// The foes within the weapon's thickness of a point.
    std::vector<Ref<Pawn>> CircleSearch(Vec3 worldPosition) const;

    /// From 0 to 1.
    float Charge() const { return _charge; }
    float CalculateChargeRange(float charge) const;
    float CalculateChargeThickness(float charge) const;
    float CalculateCurrentChargeRange() const { return CalculateChargeRange(_charge); }
    float CalculateCurrentChargeThickness() const { return CalculateChargeThickness(_charge); }

    /// The bullet is spent, and nothing has been hit yet.
    Event<> Shot;
    Event<> Reloaded;
    /// After the hits of the last bullet.
    Event<> Emptied;
    Event<Projectile&> Projectiled;
    /// For each ray of a spread: its direction, range and thickness.
    Event<Vec2, float, float> Hitscaned;
    /// A hit on a living pawn raises one of these two. A blast raises neither.
    Event<Pawn&, Damage&> Damaged;
    Event<Pawn&> Killed;
    Event<> Missed;

private:
    using Pawns = std::vector<Ref<Pawn>>;

    int BulletsPerShot() const;
    Vec2 BulletDirection(Vec2 aim, int index) const;
    void FireBullet(Vec2 direction, Pawns& hit);

    // These add to the list.
    void SearchRay(Vec2 direction, Pawns& found);
    void SearchSector(Vec2 direction, Pawns& found);

    void Throw(Vec2 direction);
    void Explode(Projectile& projectile, Vec3 position);
    Projectile& Launch(Vec3 origin, Vec2 direction, bool canMiss);
    /// Gives it what every projectile of this weapon has.
    void Outfit(Projectile& projectile) const;
    void ApplyDamage(Pawn& target, Vec2 direction, float amount);

    Ref<WeaponData> _data;
    Ref<WeaponHandler> _handler;
    Pawns _targets;
    Pawns _targetsBuffer;
    Pawns _aimedAt;
    /// The living pawn whose damage is being dealt.
    Ref<Pawn> _struck;
    int _ammo = 0;
    float _charge = 0;
    /// When the charge began.
    double _chargeTime = 0;
    bool _pressed = false;
    FloatStat _damage;
    IntStat _magazine;
    EffectHandler<Weapon> _effectHandler;
};

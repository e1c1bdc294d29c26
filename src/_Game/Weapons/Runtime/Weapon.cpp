/*
 * Turns presses and releases into shots, and shots into damage. `TryShoot` spends a round and
 * calls `Shoot`, which either finds pawns at once, by ray or sector, or sends out projectiles that
 * call back later. Direct hits and bullets meet in `ApplyDamage`, while a thrown blast deals its
 * damage through the `ExplosionMaster`. The weapon has to be owned by a shared pointer, because
 * shots and projectile handlers share it to keep it alive.
 */
#include "_Game/Weapons/Runtime/Weapon.h"

#include "Engine/Core/Time.h"
#include "PlinkardTools/Core/Extensions/VectorX.h"
#include "_Game/Actors/Pawns/Pawn.h"
#include "_Game/Boot/Utilities/Utilities.h"
#include "_Game/Weapons/Explosions/ExplosionMaster.h"
#include "_Game/Weapons/Projectiles/ProjectileMaster.h"
#include "_Game/Weapons/Runtime/WeaponHandler.h"

using namespace PlinkardTools::Core::Extensions::VectorX;

namespace {

/// In seconds, however far the throw.
constexpr float ThrowDuration = 0.75f;
/// In radians: the charge starts just short of the bottom of its swing.
constexpr float ChargePhase = -1.5f;

/// Names the pawn that a hit is dealing its damage to, for as long as that lasts.
class Struck {
public:
    // The former value is kept for nested hits: if a hit on A sets off one on B, the slot holds A,
    // then B, then A again.
    Struck(Ref<Pawn>& slot, Ref<Pawn> pawn) : _slot(slot), _before(std::exchange(slot, pawn)) {}
    // A copy would restore the slot a second time.
    Struck(const Struck&) = delete;
    ~Struck() { _slot = _before; }

private:
    Ref<Pawn>& _slot;
    Ref<Pawn> _before;
};

} // namespace

// The position is asked for at each call, and without a handler it is the origin.
Weapon::Weapon(Ref<WeaponData> data, Ref<WeaponHandler> handler)
    : _data(data), _handler(handler), _damage(data->Damage()), _magazine(data->Magazine()),
      _effectHandler([handler] { return handler ? handler->Point() : Vec3(0); })
{}

void Weapon::Update(float /*deltaTime*/)
{
    _effectHandler.Update();
}

float Weapon::Percentage() const
{
    const int size = _magazine.Value();
    // 3 rounds of 12 give 0.25. A size of 0 gives 0 instead of a division by zero.
    return size > 0 ? static_cast<float>(_ammo) / static_cast<float>(size) : 0;
}

void Weapon::Reload()
{
    _ammo = _magazine.Value();
    Reloaded.Raise();
}

void Weapon::Empty()
{
    _ammo = 0;
    Emptied.Raise();
}

void Weapon::Press(Vec2 direction)
{
    if (_data->GetUseMode() == UseMode::TAP) {
        // A tap counts as a full charge, at which `CalculateChargeRange` gives the data's own
        // range.
        _charge = 1;
        TryShoot(direction);
    } else if (_data->GetUseMode() == UseMode::CHARGE) {
        _pressed = true;
        _chargeTime = Time::Now();
        _charge = 0;
    }
}

void Weapon::Hold(Vec2 /*direction*/)
{
    if (_data->GetUseMode() != UseMode::CHARGE)
        return;
    const auto held = static_cast<float>(Time::Now() - _chargeTime);
    // Maps the sine to 0 to 1, so the charge swings for as long as it is held. With `held *
    // MAX_SPEED` at 0 it is about 0.001, at 0.07 it touches 0, and at 3.21 it peaks at 1 and falls
    // again.
    _charge = (std::sin(ChargePhase - held * MAX_SPEED) + 1) / 2;
}

void Weapon::Release(Vec2 direction)
{
    // The charge stays at the 0 that `Press` gave it until `Hold` runs, so letting go before that
    // fires nothing.
    if (_data->GetUseMode() != UseMode::CHARGE || _charge <= 0 || !_pressed)
        return;
    // `_charge` is written after the shot, which can make the last other owner let go.
    const auto keptAlive = shared_from_this();
    _pressed = false;
    TryShoot(direction);
    _charge = 0;
}

float Weapon::CalculateChargeRange(float charge) const
{
    return Math::LerpUnclamped(MIN_RANGE, _data->Range(), charge);
}

float Weapon::CalculateChargeThickness(float charge) const
{
    return Math::LerpUnclamped(MIN_THICKNESS, _data->Thickness(), charge);
}

bool Weapon::TryShoot(Vec2 direction)
{
    if (IsEmpty())
        return false;
    // A kill can earn an upgrade that replaces this very weapon.
    const auto keptAlive = shared_from_this();
    // Spent before the shot, so that handlers running during it see what is left.
    --_ammo;
    _targets = Shoot(direction);
    // Asked again after the shot, so a reload by one of its handlers prevents the emptying.
    if (IsEmpty())
        Empty();
    return true;
}

std::vector<Ref<Pawn>> Weapon::Shoot(Vec2 direction)
{
    const auto keptAlive = shared_from_this();
    Shot.Raise();

    Pawns hit;
    if (_data->GetFireMode() == FireMode::CLEAVE)
        SearchSector(direction, hit);
    for (int i = 0; i < BulletsPerShot(); ++i)
        FireBullet(BulletDirection(direction, i), hit);

    // A thrown or launched shot has hit nothing yet, and learns of its miss on landing.
    if (hit.empty() && _data->GetBulletMode() == BulletMode::HITSCAN)
        Missed.Raise();
    // Damage waits until all rays are cast, so a kill by one cannot change what the next one
    // finds.
    for (const Ref<Pawn> pawn : hit)
        ApplyDamage(*pawn, direction, _damage.Value());
    return hit;
}

void Weapon::DoubleShot(Vec3 position, Vec2 direction)
{
    // The extra bullet spends no round, raises no `Projectiled` and does not count as a miss.
    Launch(position, direction, false);
}

const std::vector<Ref<Pawn>>& Weapon::Search(Vec2 direction)
{
    // The returned reference is to this list, which the next search empties, so a caller that
    // keeps the result needs a copy.
    _aimedAt.clear();
    if (_data->GetFireMode() == FireMode::CLEAVE)
        SearchSector(direction, _aimedAt);
    for (int i = 0; i < BulletsPerShot(); ++i)
        SearchRay(BulletDirection(direction, i), _aimedAt);
    return _aimedAt;
}

std::vector<Ref<Pawn>> Weapon::CircleSearch(Vec3 worldPosition) const
{
    return Pawn::Circle(ToVector2XZ(worldPosition), _data->Thickness(), _handler->Faction());
}

int Weapon::BulletsPerShot() const
{
    switch (_data->GetFireMode()) {
    case FireMode::SINGLE: return 1;
    case FireMode::SPREAD: return _data->Count();
    // A cleave has no bullets, so the loops over them do nothing and the sector search stands
    // alone.
    default: return 0;
    }
}

Vec2 Weapon::BulletDirection(Vec2 aim, int index) const
{
    if (_data->GetFireMode() != FireMode::SPREAD)
        return aim;
    return Utilities::RotateVector(aim, Utilities::GetAngleOffset(index, _data->Angle(), _data->Count(), false));
}

void Weapon::FireBullet(Vec2 direction, Pawns& hit)
{
    switch (_data->GetBulletMode()) {
    case BulletMode::HITSCAN:
        SearchRay(direction, hit);
        if (_data->GetFireMode() == FireMode::SPREAD)
            Hitscaned.Raise(direction, MAX_RANGE, _data->Thickness());
        break;
    case BulletMode::THROWN: Throw(direction); break;
    case BulletMode::LAUNCHED: Projectiled.Raise(Launch(_handler->Point(), direction, true)); break;
    }
}

void Weapon::SearchRay(Vec2 direction, Pawns& found)
{
    Pawn::Hitscan(_handler->Position(), direction, MAX_RANGE, _data->Thickness(), Pawn::PlayerFaction, _targetsBuffer);
    // Without pierce a ray keeps one pawn, the first that `Hitscan` lists.
    if (!_data->Pierce() && _targetsBuffer.size() > 1)
        _targetsBuffer.resize(1);
    // Copied because the next ray reuses the buffer. Repeats stay in: a pawn met by three rays of
    // a spread is listed, and damaged, three times.
    found.insert(found.end(), _targetsBuffer.begin(), _targetsBuffer.end());
}

void Weapon::SearchSector(Vec2 direction, Pawns& found)
{
    Pawn::Cleave(_handler->Position(), direction, _data->Range(), _data->Angle(), Pawn::PlayerFaction, _targetsBuffer);
    found.insert(found.end(), _targetsBuffer.begin(), _targetsBuffer.end());
}

void Weapon::Throw(Vec2 direction)
{
    const Vec3 origin = _handler->Point();
    const Vec3 target = origin + ToVector3XZ(direction) * CalculateCurrentChargeRange();
    Projectile& projectile = *ProjectileMaster::Instance()->LaunchCurved(origin, target, ThrowDuration, 1);
    projectile.Landed.Add(this,
                          [self = shared_from_this()](Projectile& landed, Vec3 at) { self->Explode(landed, at); });
    // `Explode` reads this back as the blast's radius. It therefore keeps the charge of the throw,
    // although `Release` sets the charge to 0 long before the landing.
    projectile.Thickness = CalculateCurrentChargeThickness();
    projectile.Pierce = false;
    projectile.Searching = false;
    Outfit(projectile);
    Projectiled.Raise(projectile);
}

void Weapon::Explode(Projectile& projectile, Vec3 position)
{
    // The damage is the weapon's at the moment of landing, while the radius and the faction come
    // from the projectile.
    const Pawns victims = ExplosionMaster::Instance()->Explosion(
        ExplosionMaster::ExplosionType::DEFAULT, position, projectile.Thickness, _damage.Value(), projectile.Faction);
    projectile.TriggerTouched(victims);
    if (victims.empty())
        Missed.Raise();
}

Projectile& Weapon::Launch(Vec3 origin, Vec2 direction, bool canMiss)
{
    // A thrown weapon needs no launch speed, yet an upgrade can give it extra straight bullets.
    const float duration =
        _data->LaunchSpeed() > 0 ? MAX_RANGE / static_cast<float>(_data->LaunchSpeed()) : ThrowDuration;
    Projectile& projectile =
        *ProjectileMaster::Instance()->LaunchLinear(origin, ToVector3XZ(direction), MAX_RANGE, duration);
    projectile.Touched.Add(this, [self = shared_from_this(), direction](Projectile& bullet, Pawn& pawn) {
        // The power travels with the bullet, so a change to the weapon's damage in mid-flight does
        // not alter it.
        self->ApplyDamage(pawn, direction, bullet.Power);
    });
    projectile.Missed.Add(this, [this] { Missed.Raise(); });
    projectile.CanMiss = canMiss;
    projectile.Thickness = _data->Thickness();
    projectile.Pierce = _data->Pierce();
    projectile.Searching = true;
    Outfit(projectile);
    return projectile;
}

void Weapon::Outfit(Projectile& projectile) const
{
    projectile.Power = _damage.Value();
    projectile.Faction = _handler->Faction();
    if (_data->AmmoVisual())
        projectile.SetVisual(_data->AmmoVisual());
}

bool Weapon::IsKilling() const
{
    // Holds only while `ApplyDamage` is dealing a blow, so that what the damage sets off can tell
    // whether that blow has killed.
    return _struck && _struck->IsDead();
}

void Weapon::ApplyDamage(Pawn& target, Vec2 direction, float amount)
{
    // The rest of a spread still strikes a pawn that its first ray has killed, but it is one kill.
    const bool wasDead = target.IsDead();
    Damage damage({}, target, amount, false, DamageLibrary::DamageType::RAW, direction);
    {
        // The slot is empty for a pawn that was dead before, or `IsKilling` would report a second
        // kill.
        const Struck struck(_struck, wasDead ? Ref<Pawn>() : Ref<Pawn>(target));
        damage.Trigger();
    }
    // The slot is restored by now, so `IsKilling` no longer speaks of this hit. A pawn that was
    // dead before raises neither event.
    if (!target.IsDead())
        Damaged.Raise(target, damage);
    else if (!wasDead)
        Killed.Raise(target);
}

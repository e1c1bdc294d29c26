#include "_Game/Actors/Pawns/Pawn.h"

#include "Engine/Engine.h"
#include "_Game/Levels/Formulas/Operator.h"

REGISTER_TYPE(Pawn);

namespace {

/// Metres on the ground, up to a boss's and more. Narrower, a ray of the thinnest weapon could pass beside the centre
/// and never touch it; wider, a mob's reach, which adds both radii, would span the arena, and no level could be won.
constexpr Range Radii{0.1, 2};
constexpr double LargestHealth = Operator::LargestTerm;

} // namespace

void Pawn::Describe(TypeBuilder<Pawn>& type)
{
    type.Field("_radius", &Pawn::_radius).With(Radii);
    type.Field("_faction", &Pawn::_faction).With(Range{NoFaction, OpponentFaction});
    type.Field("_health", &Pawn::_health);
    type.Field("_currentHealth", &Pawn::_currentHealth).With(Range{-LargestHealth, LargestHealth});
    type.Field("_isDead", &Pawn::_isDead);
    type.Field("_isHittable", &Pawn::_isHittable);
}

Vec3 Pawn::WorldPosition() const
{
    return GetTransform().Position();
}

Vec2 Pawn::PlanePosition() const
{
    const Vec3 position = WorldPosition();
    return {position.x, position.z};
}

Vec2 Pawn::PlaneForward() const
{
    const Vec3 forward = GetTransform().Forward();
    return {forward.z, forward.x};
}

void Pawn::Initialize()
{
    _effectHandler.Clear();
    RestoreLife();
    GetSceneObject().SetActive(true);
    Initialized.Raise(*this);
}

void Pawn::SetFaction(int faction)
{
    if (faction < NoFaction || faction > OpponentFaction)
        Log::Error("Invalid faction");
    _faction = faction;
}

bool Pawn::TakeDamage(Damage& damage)
{
    if (_isDead || _isDoomed)
        return false;

    _currentHealth -= damage.Amount;
    damage.Fatal = ZeroHealth();
    ReportDamage(damage);
    if (damage.Fatal && !_isDead)
        Die(&damage);
    return true;
}

void Pawn::ReportDamage(Damage& damage)
{
    // Lifted even when a listener throws, or the pawn could never be hurt again.
    struct Reprieve {
        ~Reprieve() { isDoomed = false; }
        bool& isDoomed;
    } reprieve{_isDoomed};

    _isDoomed = damage.Fatal;
    Damaged.Raise(*this, damage);
}

bool Pawn::TakeHeal(Heal& heal)
{
    if (_isDead)
        return false;

    heal.Over = _currentHealth + heal.Amount > MaxHealth();
    _currentHealth = std::min(_currentHealth + heal.Amount, MaxHealth());
    Healed.Raise(*this, heal);
    return true;
}

void Pawn::Kill()
{
    Damage damage({}, this, _currentHealth);
    TakeDamage(damage);
}

void Pawn::Die(const Damage* damage)
{
    _effectHandler.Clear();
    _currentHealth = 0;
    _isDead = true;
    _isHittable = false;
    Died.Raise(*this, damage);
}

void Pawn::Revive()
{
    RestoreLife();
    Revived.Raise(*this);
}

void Pawn::RestoreLife()
{
    _currentHealth = MaxHealth();
    _isDead = false;
    _isHittable = true;
}

void Pawn::OnCreate()
{
    _effectHandler.SetPositionProvider([this] { return WorldPosition(); });
}

void Pawn::OnUpdate()
{
    _effectHandler.Update();
}

void Pawn::OnDisable()
{
    Collection::OnDisable();
    _effectHandler.Clear();
}

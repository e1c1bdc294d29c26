/*
 * Repeats a weapon's shots later at another damage rate. OnProjectiled gathers the directions of
 * the projectiles fired in a frame, Tick turns them into one BulletVolley and, on a delay clock,
 * lets FireNextBullet send one round of echoes at a time. Volleys queue: the oldest is finished
 * before the next begins. A spread of 3 bullets with an intensity of 2 owes 2 rounds of 3, so 6
 * echoes.
 */
#include "_Game/Weapons/Effects/Kinds/Weapons/WeaponMultipleShotEffect.h"

#include "Engine/Core/Time.h"
#include "_Game/Boot/Utilities/Utilities.h"
#include "_Game/Weapons/Projectiles/Projectile.h"
#include "_Game/Weapons/Runtime/WeaponHandler.h"

namespace {

const std::string DebuffKey = "multishotDebuff";
/// Each echo of a shot is a bullet of its own, one per bullet of a spread.
constexpr double MostEchoes = 10;
/// In seconds of the "Effect" clock. At 0 every echo would leave in the frame of the shot.
constexpr double ShortestEchoDelay = 0.01;

} // namespace

class WeaponMultipleShotEffect::Instance final : public EffectInstance<WeaponMultipleShotEffect, Weapon> {
public:
    using EffectInstance::EffectInstance;

private:
    /// The echoes that one shot still owes.
    struct BulletVolley {
        int remainingShots;
        Vec3 position;
        std::vector<Vec2> directions;
    };

    bool TryApply(Weapon& target) override
    {
        if (!SharesFamily(Data()._weaponType, target.Data()->GetWeaponType()))
            return false;
        target.Projectiled.Add(this, &Instance::OnProjectiled);
        return true;
    }

    void UnApply(Weapon& target) override
    {
        target.Projectiled.Remove(this, &Instance::OnProjectiled);
        // Echoes still owed are dropped with the effect.
        _activeVolleys.clear();
    }

    void OnProjectiled(Projectile& projectile)
    {
        // The first projectile of a new frame finds another frame's number stored and empties the
        // list; later ones of the same frame only append.
        if (std::exchange(_lastFrameCount, Time::FrameCount()) != Time::FrameCount())
            _shotDirections.clear();
        _shotDirections.push_back(projectile.PlaneDirection());
    }

    void Tick(Weapon& weapon, float deltaTime) override
    {
        if (!_shotDirections.empty()) {
            // The position is the handler's Point at this tick, and the whole volley leaves from
            // there even if the wielder moves on. The exchange empties the list, so a shot is
            // queued once.
            _activeVolleys.push_back({Math::RoundToInt(Data().Intensity()), weapon.GetWeaponHandler()->Point(),
                                      std::exchange(_shotDirections, {})});
        }
        if (_activeVolleys.empty())
            return;

        _volleyElapsedTime += deltaTime;
        // Time left over is kept for the next echo. From 0 with a delay of 0.2, a tick of 0.5
        // fires two rounds and leaves 0.1.
        while (!_activeVolleys.empty() && _volleyElapsedTime >= Data()._delay) {
            _volleyElapsedTime -= Data()._delay;
            FireNextBullet(weapon, _activeVolleys.front());
            if (_activeVolleys.front().remainingShots <= 0)
                _activeVolleys.erase(_activeVolleys.begin());
        }
    }

    void FireNextBullet(Weapon& weapon, BulletVolley& volley) const
    {
        // An intensity that rounds to 0 queues a volley with nothing to fire; it returns here and
        // Tick then erases it.
        if (volley.remainingShots <= 0)
            return;
        const WeaponMultipleShotEffect& data = Data();
        for (Vec2 direction : volley.directions) {
            // The loop variable is a copy, so an echo strays from the shot's own direction and not
            // from the previous echo's.
            if (data._random && data._angle > 0)
                direction = Utilities::RotateVector(direction, Random::Range(-data._angle, data._angle));
            // The multiplier is on the weapon only around this one call, so that its ordinary
            // shots keep their full damage.
            weapon.GetDamage().AddMultiplier(DebuffKey, data._damageMultiplier);
            weapon.DoubleShot(volley.position, direction);
            weapon.GetDamage().RemoveMultiplier(DebuffKey);
        }
        --volley.remainingShots;
    }

    /// The oldest first.
    std::vector<BulletVolley> _activeVolleys;
    float _volleyElapsedTime = 0;
    /// All that is fired in one frame is one shot.
    std::vector<Vec2> _shotDirections;
    std::int64_t _lastFrameCount = -1;
};

REGISTER_TYPE(WeaponMultipleShotEffect);

void WeaponMultipleShotEffect::Describe(TypeBuilder<WeaponMultipleShotEffect>& type)
{
    type.Base<EffectData>();
    type.Field("WeaponType", &WeaponMultipleShotEffect::_weaponType);
    type.Field("DamageMultiplier", &WeaponMultipleShotEffect::_damageMultiplier).With(Ranges::Rate);
    type.Field("Angle", &WeaponMultipleShotEffect::_angle).With(Range{0, 180});
    type.Field("Delay", &WeaponMultipleShotEffect::_delay).With(Range{ShortestEchoDelay, Ranges::Duration.max});
    type.Field("Random", &WeaponMultipleShotEffect::_random);
    type.Check(&WeaponMultipleShotEffect::CheckIntensity);
}

void WeaponMultipleShotEffect::CheckIntensity() const
{
    EffectData::CheckIntensity({0, MostEchoes}, "the echoes of each bullet");
}

std::shared_ptr<Effect<Weapon>> WeaponMultipleShotEffect::CreateInstance(Weapon& target)
{
    return std::make_shared<Instance>(*this, target);
}

std::string WeaponMultipleShotEffect::Print() const
{
    return "Everytime you " + PrintEffectVerb("Shoot") + ", " + PrintEffectVerb("Fire") + " " + PrintIntensity() +
           " Extra Bullet" + (Intensity() > 1 ? "s" : "");
}

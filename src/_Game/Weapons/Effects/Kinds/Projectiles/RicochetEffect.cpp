/*
 * Turns a touch of a projectile into further projectiles. While applied, an Instance listens to
 * the projectile's Touched event, picks pawns around the one touched and launches a copy at each
 * pick; a copy deals its damage through Strike when it lands. A copy may land after the source is
 * gone, so what it needs from the source is taken at launch.
 */
#include "_Game/Weapons/Effects/Kinds/Projectiles/RicochetEffect.h"

#include "Engine/Core/Text/Format.h"
#include "Engine/Scene/SceneObject.h"
#include "_Game/Actors/Pawns/Damage.h"
#include "_Game/Actors/Pawns/Pawn.h"
#include "_Game/Analytics/AnalyticMaster.h"
#include "_Game/Weapons/Effects/EffectHandler.h"
#include "_Game/Weapons/Projectiles/ProjectileMaster.h"

namespace {

/// In metres from the pawn that was touched: an arena across.
constexpr Range Reaches{0, 20};
/// The copies sent at each touch, each a projectile of its own.
constexpr int MostRicochets = 20;
/// In metres a second.
constexpr int FastestRicochet = 100;

void Strike(Projectile& ricochet, Ref<Pawn> victim, float damage)
{
    // The pawn may have gone, or stopped taking damage, while the copy was in flight.
    if (!victim || !victim->CanTakeDamage())
        return;
    // Touched fires before the damage is dealt, so effects on the copy that listen to it run
    // first.
    ricochet.TriggerTouched(victim);
    AnalyticMaster::TriggerAndRegisterKill(Damage({}, victim, damage), "ricochet");
}

} // namespace

class RicochetEffect::Instance final : public EffectInstance<RicochetEffect, Projectile> {
public:
    using EffectInstance::EffectInstance;

private:
    bool TryApply(Projectile& target) override
    {
        target.Touched.Add(this, &Instance::OnTargetTouched);
        return true;
    }

    void UnApply(Projectile& target) override { target.Touched.Remove(this, &Instance::OnTargetTouched); }

    void OnTargetTouched(Projectile& source, Pawn& touched)
    {
        int launches = 0;
        // The touched pawn fails the first test, so it uses up no launch. With a _count of 2 and a
        // circle of touched, A, B and C, A and B get a copy and C, at launches 2, does not.
        for (const Ref<Pawn> pawn : Pawn::Circle(touched.PlanePosition(), Data()._range, source.Faction)) {
            if (pawn != &touched && launches++ < Data()._count)
                Launch(source, *pawn);
        }
    }

    void Launch(Projectile& source, Pawn& target) const
    {
        const Vec3 origin = source.WorldPosition();
        // Ten metres at a _speed of 20 take 0.5 seconds. The range given in Describe starts at 1,
        // which keeps the divisor from being 0.
        const float duration = glm::distance(origin, target.WorldPosition()) / static_cast<float>(Data()._speed);
        Projectile& ricochet =
            *ProjectileMaster::Instance()->LaunchLinearToTarget(origin, target.GetTransform(), duration);
        if (const auto visual = source.TryGetVisual())
            ricochet.SetVisual(visual);
        ricochet.Searching = false;

        // The source goes back to its pool now, and may be another weapon's bullet by the time that this one lands.
        const float damage = source.Power * Data()._damageMultiplier;
        ricochet.Landed.Add(&ricochet,
                            [self = Ref(ricochet), victim = Ref(target), damage] { Strike(*self, victim, damage); });

        if (!Data()._transferEffects)
            return;
        for (const Ref<EffectData> effect : source.GetEffectHandler().Datas()) {
            // Without this test a copy would carry this same ricochet, and the touch that Strike
            // triggers would launch copies anew.
            if (effect != BaseData())
                ricochet.GetEffectHandler().Add(ricochet, effect);
        }
    }
};

REGISTER_TYPE(RicochetEffect);

void RicochetEffect::Describe(TypeBuilder<RicochetEffect>& type)
{
    type.Base<EffectData>();
    type.Field("DamageMultiplier", &RicochetEffect::_damageMultiplier).With(Ranges::Rate);
    type.Field("Range", &RicochetEffect::_range).With(Reaches);
    type.Field("Count", &RicochetEffect::_count).With(::Range{0, MostRicochets});
    type.Field("Speed", &RicochetEffect::_speed).With(::Range{1, FastestRicochet});
    type.Field("TransferEffects", &RicochetEffect::_transferEffects);
}

std::shared_ptr<Effect<Projectile>> RicochetEffect::CreateInstance(Projectile& target)
{
    return std::make_shared<Instance>(*this, target);
}

std::string RicochetEffect::Print() const
{
    return "Your bullets damages " + PrintName(Format::Number(_count)) + " nearby targets for " +
           PrintBold(Percentage(_damageMultiplier), Color{1, 0, 0, 1});
}

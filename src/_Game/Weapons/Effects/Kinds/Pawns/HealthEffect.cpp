/*
 * Raises a pawn's maximum health by an amount or a factor, and takes the raise back in UnApply.
 * All tiers write to the stat under one key, and a higher tier is applied before the lower one
 * comes off, so UnApply has to leave the successor's share standing.
 */
#include "_Game/Weapons/Effects/Kinds/Pawns/HealthEffect.h"

#include "_Game/Actors/Pawns/Heal.h"

namespace {

const std::string StatKey = "healthEffect";

} // namespace

class HealthEffect::Instance final : public EffectInstance<HealthEffect, Pawn> {
public:
    using EffectInstance::EffectInstance;

private:
    bool TryApply(Pawn& target) override
    {
        if (target.IsDead())
            return false;
        if (Data()._multiplier) {
            target.HealthStat().AddMultiplier(StatKey, Data().Intensity(), true);
        } else {
            // The maximum goes up first, so that a pawn at full health has room for the heal.
            target.HealthStat().AddAdder(StatKey, Data().Intensity(), true);
            Heal(target, Data().Intensity()).Trigger();
        }
        _isApplied = true;
        return true;
    }

    // An amount is undone by adding its negative: tiers of 20 and 50 stand at 70 together, and 50
    // remains. A factor cannot simply be removed while a successor uses the key, so the
    // successor's own is written in its place.
    void UnApply(Pawn& target) override
    {
        if (!_isApplied)
            return;
        const auto successor = Successor<HealthEffect>();
        if (!Data()._multiplier)
            target.HealthStat().AddAdder(StatKey, -Data().Intensity(), true);
        else if (successor && successor->_multiplier)
            target.HealthStat().AddMultiplier(StatKey, successor->Intensity());
        else
            target.HealthStat().RemoveMultiplier(StatKey);

        // The successor healed while both tiers counted. A heal of nothing takes off what no longer fits.
        if (successor && target.Health() > target.MaxHealth()) {
            // With a base of 100 and those tiers, a pawn healed to 170 has a maximum of 150 by
            // now, and is trimmed to it.
            Heal nothing(target, 0);
            target.TakeHeal(nothing);
        }
    }

    // Keeps UnApply from taking off a raise that TryApply refused to a dead pawn.
    bool _isApplied = false;
};

REGISTER_TYPE(HealthEffect);

void HealthEffect::Describe(TypeBuilder<HealthEffect>& type)
{
    type.Base<EffectData>();
    type.Field("Multiplier", &HealthEffect::_multiplier);
    type.Check(&HealthEffect::CheckIntensity);
}

void HealthEffect::CheckIntensity() const
{
    if (_multiplier)
        EffectData::CheckIntensity(Ranges::Rate, "the factor of the maximum health");
}

std::shared_ptr<Effect<Pawn>> HealthEffect::CreateInstance(Pawn& target)
{
    return std::make_shared<Instance>(*this, target);
}

std::string HealthEffect::Print() const
{
    return " " + PrintEffectVerb("Increase") + " max Health by " + PrintIntensity();
}

/*
 * Slows a pawn by putting a multiplier on the speed stat of its PawnMove, and removes it when the
 * effect ends. The tiers share one key, so a tier that gives way to a successor leaves the entry
 * alone. A lower intensity is a stronger slow, which turns the sign of the figures shown to the
 * player.
 */
#include "_Game/Weapons/Effects/Kinds/Pawns/SlowEffect.h"

#include "Engine/Scene/SceneObject.h"
#include "_Game/Actors/Pawns/PawnMove.h"

namespace {

const std::string StatKey = "slowEffect";

} // namespace

class SlowEffect::Instance final : public EffectInstance<SlowEffect, Pawn> {
public:
    using EffectInstance::EffectInstance;

private:
    bool TryApply(Pawn& target) override
    {
        // A pawn without PawnMove has no speed to change, and one that cannot take damage is
        // spared the slow too.
        const auto move = target.GetComponent<PawnMove>();
        if (!move || !target.CanTakeDamage())
            return false;
        move->SpeedStat().AddMultiplier(StatKey, Data().Intensity());
        CreateParticleSystem(target.GetTransform());
        return true;
    }

    // The particles belong to this instance and go in either case. The multiplier stays if a
    // successor exists, since removing the key would free the pawn from the new slow.
    void UnApply(Pawn& target) override
    {
        DestroyParticleSystem();
        const auto move = target.GetComponent<PawnMove>();
        if (move && !Successor<SlowEffect>())
            move->SpeedStat().RemoveMultiplier(StatKey);
    }
};

REGISTER_TYPE(SlowEffect);

void SlowEffect::Describe(TypeBuilder<SlowEffect>& type)
{
    type.Base<EffectData>();
    type.Check(&SlowEffect::CheckIntensity);
}

void SlowEffect::CheckIntensity() const
{
    // Above 1 it would be a haste, and below 0 a walk backwards.
    EffectData::CheckIntensity(Ranges::Fraction, "the share of the speed that a slowed pawn keeps");
}

std::shared_ptr<Effect<Pawn>> SlowEffect::CreateInstance(Pawn& target)
{
    return std::make_shared<Instance>(*this, target);
}

Color SlowEffect::GetColor() const
{
    return ColorOf(DamageLibrary::DamageType::FROST);
}

std::string SlowEffect::Print() const
{
    return "Bullets " + PrintEffectVerb("Slow") + " your targets by " + PrintIntensityAsInvertedPercentage() + " for " +
           PrintDuration();
}

// The slow is previous minus current, in percentage points: going from 0.75 to 0.5 shows a gain of
// 25.
EffectData::StatChanges SlowEffect::TryGetStatChange() const
{
    const auto previous = PreviousTier();
    if (!previous)
        return {};
    return Differences(
        {{"Duration", Duration() - previous->Duration()}, {"Slow", (previous->Intensity() - Intensity()) * 100}});
}

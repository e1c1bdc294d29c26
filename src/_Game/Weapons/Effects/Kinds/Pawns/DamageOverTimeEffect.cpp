/*
 * Damages a living pawn at a fixed interval for as long as the effect is ticked. The asset holds
 * the numbers and the card text, while each Instance keeps the time of its own last tick and reads
 * the rest through Data(). Particles are created when the effect takes hold and destroyed in
 * UnApply.
 */
#include "_Game/Weapons/Effects/Kinds/Pawns/DamageOverTimeEffect.h"

#include "Engine/Core/Text/Format.h"
#include "Engine/Scene/SceneObject.h"
#include "_Game/Actors/Pawns/Damage.h"
#include "_Game/Analytics/AnalyticMaster.h"

class DamageOverTimeEffect::Instance final : public EffectInstance<DamageOverTimeEffect, Pawn> {
public:
    using EffectInstance::EffectInstance;

    void Reset() override
    {
        EffectInstance::Reset();
        // Must go back along with the elapsed time: left at 4 while that counts from 0 again, a
        // delay of 1 would allow no tick before 5.
        _lastTick = 0;
    }

private:
    bool TryApply(Pawn& target) override
    {
        if (target.IsDead())
            return false;
        CreateParticleSystem(target.GetTransform());
        return true;
    }

    // Deals at most one hit per call, however long the frame. The next wait counts from the actual
    // hit: with a delay of 1, a hit at 1.25 puts the next at 2.25 or later.
    void Tick(Pawn& target, float) override
    {
        if (target.IsDead() || ElapsedTime() < _lastTick + Data()._delayBetweenTick)
            return;
        _lastTick = ElapsedTime();
        AnalyticMaster::TriggerAndRegisterKill(
            Damage({}, target, Data().Intensity(), false, Data().GetDamageType(), {}, true), "damageOverTime");
    }

    void UnApply(Pawn&) override { DestroyParticleSystem(); }

    float _lastTick = 0;
};

REGISTER_TYPE(DamageOverTimeEffect);

void DamageOverTimeEffect::Describe(TypeBuilder<DamageOverTimeEffect>& type)
{
    type.Base<EffectData>();
    type.Field("DelayBetweenTick", &DamageOverTimeEffect::_delayBetweenTick).With(TickDelays);
}

std::shared_ptr<Effect<Pawn>> DamageOverTimeEffect::CreateInstance(Pawn& target)
{
    return std::make_shared<Instance>(*this, target);
}

Color DamageOverTimeEffect::GetColor() const
{
    return ColorOf(GetDamageType());
}

std::string DamageOverTimeEffect::Print() const
{
    return Format::Composite("{0} {1} {2} Damage every {3} Seconds for {4}", PrintEffectVerb("Deal"), PrintIntensity(),
                             EnumName(GetDamageType()), PrintValue(Format::Number(_delayBetweenTick)), PrintDuration());
}

// Compares with the tier below, and is empty at the foot of a ladder. Damage of 4 after 3 gives 1.
EffectData::StatChanges DamageOverTimeEffect::TryGetStatChange() const
{
    const auto previous = PreviousTier();
    if (!previous)
        return {};
    return Differences(
        {{"Duration", Duration() - previous->Duration()}, {"Damage", Intensity() - previous->Intensity()}});
}

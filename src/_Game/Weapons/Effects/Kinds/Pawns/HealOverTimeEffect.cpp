/*
 * Heals a living pawn by the intensity at a fixed interval. TryApply starts the particles, Tick
 * compares the elapsed time with the last heal, and UnApply removes the particles.
 */
#include "_Game/Weapons/Effects/Kinds/Pawns/HealOverTimeEffect.h"

#include "Engine/Core/Text/Format.h"
#include "Engine/Scene/SceneObject.h"
#include "_Game/Actors/Pawns/Heal.h"

class HealOverTimeEffect::Instance final : public EffectInstance<HealOverTimeEffect, Pawn> {
public:
    using EffectInstance::EffectInstance;

private:
    bool TryApply(Pawn& target) override
    {
        if (target.IsDead())
            return false;
        CreateParticleSystem(target.GetTransform());
        return true;
    }

    // Heals at most once per call. With a delay of 2 and a last heal at 2.5, calls before 4.5 do
    // nothing.
    void Tick(Pawn& target, float) override
    {
        if (target.IsDead() || ElapsedTime() < _lastTick + Data()._delayBetweenTick)
            return;
        _lastTick = ElapsedTime();
        Heal(target, Data().Intensity()).Trigger();
    }

    void UnApply(Pawn&) override { DestroyParticleSystem(); }

    // The elapsed time at the last heal. Starting from 0 makes the first heal wait a whole delay.
    float _lastTick = 0;
};

REGISTER_TYPE(HealOverTimeEffect);

void HealOverTimeEffect::Describe(TypeBuilder<HealOverTimeEffect>& type)
{
    type.Base<EffectData>();
    type.Field("DelayBetweenTick", &HealOverTimeEffect::_delayBetweenTick).With(TickDelays);
}

std::shared_ptr<Effect<Pawn>> HealOverTimeEffect::CreateInstance(Pawn& target)
{
    return std::make_shared<Instance>(*this, target);
}

std::string HealOverTimeEffect::Print() const
{
    // Applies to the delay alone; the intensity is printed without a size of its own.
    constexpr float DelaySize = 18;
    return " " + PrintEffectVerb("Heal") + " you for " + PrintIntensity() + " every " +
           PrintValue(Format::Composite("{0} Seconds", _delayBetweenTick), DelaySize);
}

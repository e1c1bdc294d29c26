/*
 * Heals a pawn once, by the asset's intensity, at the moment of applying. Nothing is undone
 * afterwards, so Instance has no UnApply.
 */
#include "_Game/Weapons/Effects/Kinds/Pawns/HealEffect.h"

#include "_Game/Actors/Pawns/Heal.h"

class HealEffect::Instance final : public EffectInstance<HealEffect, Pawn> {
public:
    using EffectInstance::EffectInstance;

private:
    bool TryApply(Pawn& target) override
    {
        if (target.IsDead())
            return false;
        Heal(target, Data().Intensity()).Trigger();
        return true;
    }
};

REGISTER_TYPE(HealEffect);

std::shared_ptr<Effect<Pawn>> HealEffect::CreateInstance(Pawn& target)
{
    return std::make_shared<Instance>(*this, target);
}

// Only CanCreate consults this. TryCreate goes straight to the instance, whose TryApply looks at
// death alone.
bool HealEffect::Admits(const EffectHandlerBase&, Pawn& target) const
{
    return !target.FullHealth();
}

std::string HealEffect::Print() const
{
    return " " + PrintEffectVerb("Heal") + " you for " + PrintIntensity();
}

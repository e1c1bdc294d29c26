/*
 * Restores all missing health in one go when applied. Admits turns away a pawn at full health when
 * CanCreate asks, but TryCreate does not ask it, so TryApply makes its own check for death.
 */
#include "_Game/Weapons/Effects/Kinds/Pawns/FullHealEffect.h"

#include "_Game/Actors/Pawns/Heal.h"

class FullHealEffect::Instance final : public EffectInstance<FullHealEffect, Pawn> {
public:
    using EffectInstance::EffectInstance;

private:
    bool TryApply(Pawn& target) override
    {
        if (target.IsDead())
            return false;
        // The amount is measured at this moment, not when the effect was offered.
        Heal(target, target.MissingHealth()).Trigger();
        return true;
    }
};

REGISTER_TYPE(FullHealEffect);

std::shared_ptr<Effect<Pawn>> FullHealEffect::CreateInstance(Pawn& target)
{
    return std::make_shared<Instance>(*this, target);
}

bool FullHealEffect::Admits(const EffectHandlerBase&, Pawn& target) const
{
    return !target.FullHealth();
}

std::string FullHealEffect::Print() const
{
    return PrintBold("Heal", Color{0, 1, 0, 1}) + " you to full health";
}

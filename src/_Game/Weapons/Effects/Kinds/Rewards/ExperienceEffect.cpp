/*
 * Passes the intensity to the PawnRank component of the receiving pawn as experience; nothing here
 * undoes the gain.
 */
#include "_Game/Weapons/Effects/Kinds/Rewards/ExperienceEffect.h"

#include "Engine/Scene/SceneObject.h"
#include "_Game/Actors/Pawns/PawnRank.h"

class ExperienceEffect::Instance final : public EffectInstance<ExperienceEffect, Pawn> {
public:
    using EffectInstance::EffectInstance;

private:
    bool TryApply(Pawn& target) override
    {
        const auto rank = target.GetComponent<PawnRank>();
        // A pawn without a PawnRank cannot gain, and false reports that the effect did not take.
        if (!rank)
            return false;
        rank->Gain(Data().Intensity());
        return true;
    }
};

REGISTER_TYPE(ExperienceEffect);

std::shared_ptr<Effect<Pawn>> ExperienceEffect::CreateInstance(Pawn& target)
{
    return std::make_shared<Instance>(*this, target);
}

std::string ExperienceEffect::Print() const
{
    return PrintEffectVerb("Get") + " " + PrintIntensity() + " Experience";
}

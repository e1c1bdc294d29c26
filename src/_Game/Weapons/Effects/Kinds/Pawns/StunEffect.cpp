/*
 * Stuns a mob when applied and releases it in UnApply, unless a successor is to keep holding it.
 * The asset supplies the duration, color and text; its intensity is not used here.
 */
#include "_Game/Weapons/Effects/Kinds/Pawns/StunEffect.h"

#include "Engine/Scene/SceneObject.h"
#include "_Game/Actors/Mobs/Mob.h"

class StunEffect::Instance final : public EffectInstance<StunEffect, Pawn> {
public:
    using EffectInstance::EffectInstance;

private:
    bool TryApply(Pawn& target) override
    {
        const auto mob = target.GetComponent<Mob>();
        // Pawns without a Mob component are refused, so nothing is stunned on them.
        if (!mob)
            return false;
        mob->Stun();
        return true;
    }

    void UnApply(Pawn& target) override
    {
        const auto mob = target.GetComponent<Mob>();
        // A release here would also free the mob from the successor's stun.
        if (mob && !Successor<StunEffect>())
            mob->UnStun();
    }
};

REGISTER_TYPE(StunEffect);

std::shared_ptr<Effect<Pawn>> StunEffect::CreateInstance(Pawn& target)
{
    return std::make_shared<Instance>(*this, target);
}

Color StunEffect::GetColor() const
{
    return ColorOf(DamageLibrary::DamageType::ELECTRIC);
}

std::string StunEffect::Print() const
{
    return "Bullet " + PrintEffectVerb("Stun") + " your targets for " + PrintDuration();
}

// Only the duration is compared: 2 seconds after 1.5 gives 0.5.
EffectData::StatChanges StunEffect::TryGetStatChange() const
{
    const auto previous = PreviousTier();
    if (!previous)
        return {};
    return Differences({{"Duration", Duration() - previous->Duration()}});
}

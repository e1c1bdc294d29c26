/*
 * Carries another effect on a projectile and hands it to the pawns that are touched. The instance
 * subscribes to Touched while applied, and each touch goes through the pawn's own effect handler.
 * Color, text and stat changes are all forwarded to the carried asset, so that one must be set.
 */
#include "_Game/Weapons/Effects/Kinds/Projectiles/OnHitEffect.h"

#include "Engine/Scene/SceneObject.h"
#include "_Game/Actors/Pawns/Pawn.h"
#include "_Game/Weapons/Effects/EffectHandler.h"

class OnHitEffect::Instance final : public EffectInstance<OnHitEffect, Projectile> {
public:
    using EffectInstance::EffectInstance;

private:
    bool TryApply(Projectile& target) override
    {
        CreateParticleSystem(target.GetTransform());
        target.Touched.Add(this, &Instance::OnTargetTouched);
        return true;
    }

    void UnApply(Projectile& target) override
    {
        DestroyParticleSystem();
        target.Touched.Remove(this, &Instance::OnTargetTouched);
    }

    // A pawn that cannot take damage gets nothing and leaves the particles in place. The
    // subscription outlasts the first touch, so later pawns receive the effect as well.
    void OnTargetTouched(Projectile&, Pawn& pawn)
    {
        if (!pawn.CanTakeDamage())
            return;
        DestroyParticleSystem();
        pawn.GetEffectHandler().Add(pawn, Data()._effectData);
    }
};

REGISTER_TYPE(OnHitEffect);

void OnHitEffect::Describe(TypeBuilder<OnHitEffect>& type)
{
    type.Base<EffectData>();
    type.Field("EffectData", &OnHitEffect::_effectData).With(Required{});
    type.Check(&OnHitEffect::CheckCarried);
}

std::shared_ptr<Effect<Projectile>> OnHitEffect::CreateInstance(Projectile& target)
{
    return std::make_shared<Instance>(*this, target);
}

Color OnHitEffect::GetColor() const
{
    return _effectData->GetColor();
}

std::string OnHitEffect::Print() const
{
    return _effectData->Print();
}

// The tiers compared are those of the carried effect, not of this asset.
EffectData::StatChanges OnHitEffect::TryGetStatChange() const
{
    return _effectData->TryGetStatChange();
}

// The methods above dereference the carried effect without a test of their own.
void OnHitEffect::CheckCarried() const
{
    if (!_effectData)
        throw std::invalid_argument("It needs an effect to carry");
}

/*
 * Switches a projectile's Pierce flag on when applied and off when removed. The flight itself is
 * left to the projectile, and neither intensity nor duration is read here.
 */
#include "_Game/Weapons/Effects/Kinds/Projectiles/PierceEffect.h"

class PierceEffect::Instance final : public EffectInstance<PierceEffect, Projectile> {
public:
    using EffectInstance::EffectInstance;

private:
    bool TryApply(Projectile& target) override
    {
        target.Pierce = true;
        return true;
    }

    void UnApply(Projectile& target) override { target.Pierce = false; }
};

REGISTER_TYPE(PierceEffect);

std::shared_ptr<Effect<Projectile>> PierceEffect::CreateInstance(Projectile& target)
{
    return std::make_shared<Instance>(*this, target);
}

// The text is the same for each tier, as it holds no numbers.
std::string PierceEffect::Print() const
{
    return "Bullets " + PrintEffectVerb("Go Through") + " your targets";
}

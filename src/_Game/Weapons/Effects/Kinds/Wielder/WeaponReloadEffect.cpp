/*
 * Fills the wielder's weapons in one call when applied; there is no UnApply here.
 */
#include "_Game/Weapons/Effects/Kinds/Wielder/WeaponReloadEffect.h"

class WeaponReloadEffect::Instance final : public EffectInstance<WeaponReloadEffect, WeaponHandler> {
public:
    using EffectInstance::EffectInstance;

private:
    bool TryApply(WeaponHandler& target) override
    {
        target.ReloadAll();
        return true;
    }
};

REGISTER_TYPE(WeaponReloadEffect);

std::shared_ptr<Effect<WeaponHandler>> WeaponReloadEffect::CreateInstance(WeaponHandler& target)
{
    return std::make_shared<Instance>(*this, target);
}

bool WeaponReloadEffect::Admits(const EffectHandlerBase&, WeaponHandler& target) const
{
    // One weapon short of full is enough. An empty inventory is refused, since all_of holds for an
    // empty range.
    return !std::ranges::all_of(target.Inventory(), &Weapon::IsFull);
}

std::string WeaponReloadEffect::Print() const
{
    return " " + PrintEffectVerb("Reload") + " all your weapons";
}

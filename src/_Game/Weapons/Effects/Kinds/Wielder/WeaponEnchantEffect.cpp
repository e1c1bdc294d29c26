/*
 * Adds a weapon effect to one carried weapon, found by display name. Admits asks that the weapon
 * is carried and has no effect of this type yet; TryApply looks the weapon up again and passes the
 * effect to its handler. The enchantment then lives in the weapon's handler, and nothing here
 * removes it.
 */
#include "_Game/Weapons/Effects/Kinds/Wielder/WeaponEnchantEffect.h"

#include "_Game/Weapons/Data/WeaponData.h"
#include "_Game/Weapons/Effects/EffectHandler.h"

class WeaponEnchantEffect::Instance final : public EffectInstance<WeaponEnchantEffect, WeaponHandler> {
public:
    using EffectInstance::EffectInstance;

private:
    bool TryApply(WeaponHandler& target) override
    {
        const auto weapon = target.TryGetWeaponFromInventoryByName(Data()._weapon->DisplayName());
        if (!weapon)
            return false;
        // Searched by name at any tier, since the wielder may already have the effect at another
        // tier than the one set here. If one is found, its data is used in place of _effect.
        const auto known = target.TryGetWeaponEffect(Data()._effect->DisplayName(), EffectHandlerBase::AnyTier);
        if (known)
            return weapon->GetEffectHandler().AddOverFirstTier(*weapon, *known->BaseData());
        return weapon->GetEffectHandler().Add(*weapon, Data()._effect);
    }
};

REGISTER_TYPE(WeaponEnchantEffect);

void WeaponEnchantEffect::Describe(TypeBuilder<WeaponEnchantEffect>& type)
{
    type.Base<EffectData>();
    type.Field("Weapon", &WeaponEnchantEffect::_weapon).With(Required{});
    type.Field("Effect", &WeaponEnchantEffect::_effect).With(Required{});
    type.Check(&WeaponEnchantEffect::CheckCarried);
}

std::shared_ptr<Effect<WeaponHandler>> WeaponEnchantEffect::CreateInstance(WeaponHandler& target)
{
    return std::make_shared<Instance>(*this, target);
}

bool WeaponEnchantEffect::Admits(const EffectHandlerBase&, WeaponHandler& target) const
{
    const auto weapon = target.TryGetWeaponFromInventoryByName(_weapon->DisplayName());
    return weapon && !weapon->GetEffectHandler().TryGet(GetEffectType());
}

Color WeaponEnchantEffect::GetColor() const
{
    return _effect->GetColor();
}

Ref<Sprite> WeaponEnchantEffect::GetAddonIcon() const
{
    return _effect->Icon();
}

std::string WeaponEnchantEffect::Print() const
{
    return PrintEffectVerb("Enchant") + " " + PrintName(_weapon->DisplayName()) + " with " + _effect->DisplayName();
}

// TryApply, Admits and Print dereference these references without a null test and rely on this
// check.
void WeaponEnchantEffect::CheckCarried() const
{
    if (!_weapon || !_effect)
        throw std::invalid_argument("It needs a weapon and an effect to carry");
}

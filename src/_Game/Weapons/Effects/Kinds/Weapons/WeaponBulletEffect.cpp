/*
 * Hands a carried effect on from a weapon to its projectiles. An Instance subscribes to the
 * weapon's Projectiled event when the families match, and adds the effect to the handler of each
 * projectile announced. The color, text and stat changes shown are read straight from the carried
 * effect.
 */
#include "_Game/Weapons/Effects/Kinds/Weapons/WeaponBulletEffect.h"

#include "Engine/Core/Log.h"
#include "_Game/Weapons/Effects/EffectHandler.h"
#include "_Game/Weapons/Projectiles/Projectile.h"

class WeaponBulletEffect::Instance final : public EffectInstance<WeaponBulletEffect, Weapon> {
public:
    using EffectInstance::EffectInstance;

private:
    bool TryApply(Weapon& target) override
    {
        // The subscription is made only past this test, so the projectiles of a weapon of another
        // family get nothing from this effect.
        if (!SharesFamily(Data()._weaponType, target.Data()->GetWeaponType()))
            return false;
        target.Projectiled.Add(this, &Instance::OnProjectiled);
        return true;
    }

    // Stops new projectiles from getting the effect; nothing here takes it off those already
    // fired.
    void UnApply(Weapon& target) override { target.Projectiled.Remove(this, &Instance::OnProjectiled); }

    void OnProjectiled(Projectile& projectile)
    {
        if (Data()._effect)
            projectile.GetEffectHandler().Add(projectile, Data()._effect);
        else
            Log::Warning(" is missing in {} ScriptableObject.", Name());
    }
};

REGISTER_TYPE(WeaponBulletEffect);

void WeaponBulletEffect::Describe(TypeBuilder<WeaponBulletEffect>& type)
{
    type.Base<EffectData>();
    type.Field("WeaponType", &WeaponBulletEffect::_weaponType);
    type.Field("Effect", &WeaponBulletEffect::_effect).With(Required{});
    type.Check(&WeaponBulletEffect::CheckCarried);
}

std::shared_ptr<Effect<Weapon>> WeaponBulletEffect::CreateInstance(Weapon& target)
{
    return std::make_shared<Instance>(*this, target);
}

bool WeaponBulletEffect::Admits(const EffectHandlerBase& handler, Weapon&) const
{
    return HasAnyTier(handler);
}

Color WeaponBulletEffect::GetColor() const
{
    return _effect->GetColor();
}

std::string WeaponBulletEffect::Print() const
{
    return _effect->Print();
}

EffectData::StatChanges WeaponBulletEffect::TryGetStatChange() const
{
    return _effect->TryGetStatChange();
}

// GetColor, Print and TryGetStatChange use _effect without a null test and rely on this check.
void WeaponBulletEffect::CheckCarried() const
{
    if (!_effect)
        throw std::invalid_argument("It needs an effect to carry");
}

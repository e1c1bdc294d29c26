/*
 * Changes the magazine of a weapon of a matching family through a named adder, which is put on
 * when the effect applies and taken off when it is undone.
 */
#include "_Game/Weapons/Effects/Kinds/Weapons/WeaponMagazineEffect.h"

class WeaponMagazineEffect::Instance final : public EffectInstance<WeaponMagazineEffect, Weapon> {
public:
    using EffectInstance::EffectInstance;

private:
    bool TryApply(Weapon& target) override
    {
        if (!SharesFamily(Data()._weaponType, target.Data()->GetWeaponType()))
            return false;
        target.Chamber();
        // With an intensity of 2, the adder makes a magazine of 6 hold 8.
        target.Magazine().AddAdder(Name(), Data().Intensity(), true);
        return true;
    }

    // Name and amount repeat those given to AddAdder, so the two calls must change together. The
    // round chambered by TryApply is not taken back here.
    void UnApply(Weapon& target) override { target.Magazine().RemoveAdder(Name(), Data().Intensity()); }
};

REGISTER_TYPE(WeaponMagazineEffect);

void WeaponMagazineEffect::Describe(TypeBuilder<WeaponMagazineEffect>& type)
{
    type.Base<EffectData>();
    type.Field("WeaponType", &WeaponMagazineEffect::_weaponType);
    type.Check(&WeaponMagazineEffect::CheckIntensity);
}

void WeaponMagazineEffect::CheckIntensity() const
{
    // Every round is drawn in the hud, from the start of a run when the effect is a starting one.
    EffectData::CheckIntensity({0, WeaponData::MostRounds}, "the rounds that it adds to a magazine");
}

std::shared_ptr<Effect<Weapon>> WeaponMagazineEffect::CreateInstance(Weapon& target)
{
    return std::make_shared<Instance>(*this, target);
}

std::string WeaponMagazineEffect::Print() const
{
    return PrintEffectVerb("Add") + " " + PrintIntensity() + " Ammo(s) to your weapons";
}

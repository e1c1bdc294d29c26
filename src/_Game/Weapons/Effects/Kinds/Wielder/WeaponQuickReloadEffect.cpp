/*
 * Switches the wielder's QuickReload on with a given window, and switches it off again when
 * undone. Admits turns away a wielder whose QuickReload is already on.
 */
#include "_Game/Weapons/Effects/Kinds/Wielder/WeaponQuickReloadEffect.h"

class WeaponQuickReloadEffect::Instance final : public EffectInstance<WeaponQuickReloadEffect, WeaponHandler> {
public:
    using EffectInstance::EffectInstance;

private:
    bool TryApply(WeaponHandler& target) override
    {
        // The window is set before the switch goes on, so whatever reacts to the switch finds the
        // new settings. A position of 0.5 with a range of 0.2 means from 0.4 to 0.6 of the reload.
        target.QuickReloadSettings.Position = Data()._position;
        target.QuickReloadSettings.Range = Data()._range;
        target.QuickReload.SetBaseValue(true);
        return true;
    }

    void UnApply(WeaponHandler& target) override { target.QuickReload.SetBaseValue(false); }
};

REGISTER_TYPE(WeaponQuickReloadEffect);

void WeaponQuickReloadEffect::Describe(TypeBuilder<WeaponQuickReloadEffect>& type)
{
    type.Base<EffectData>();
    type.Field("Position", &WeaponQuickReloadEffect::_position).With(Ranges::Fraction);
    type.Field("Range", &WeaponQuickReloadEffect::_range).With(Ranges::Fraction);
}

std::shared_ptr<Effect<WeaponHandler>> WeaponQuickReloadEffect::CreateInstance(WeaponHandler& target)
{
    return std::make_shared<Instance>(*this, target);
}

bool WeaponQuickReloadEffect::Admits(const EffectHandlerBase&, WeaponHandler& target) const
{
    return !target.QuickReload.Value();
}

std::string WeaponQuickReloadEffect::Print() const
{
    return PrintName("Tap") + " at the right time to reload instantly";
}

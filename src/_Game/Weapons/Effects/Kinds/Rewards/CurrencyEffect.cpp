/*
 * Pays an amount of one currency into the main vault account at the moment of applying. TryApply
 * ignores the component that receives the effect, and there is no UnApply here, so a payment is
 * not taken back.
 */
#include "_Game/Weapons/Effects/Kinds/Rewards/CurrencyEffect.h"

#include "PlinkardTools/Vault/Account.h"
#include "PlinkardTools/Vault/Pack.h"
#include "PlinkardTools/Vault/Vault.h"

class CurrencyEffect::Instance final : public EffectInstance<CurrencyEffect, Component> {
public:
    using EffectInstance::EffectInstance;

private:
    bool TryApply(Component&) override
    {
        // Without an account or a currency nothing is paid, yet the effect still reports success,
        // so the caller cannot tell the two apart.
        if (Vault::MainAccount && Data()._currency)
            Vault::MainAccount->Gain(Data()._currency, Data().Intensity());
        return true;
    }
};

REGISTER_TYPE(CurrencyEffect);

void CurrencyEffect::Describe(TypeBuilder<CurrencyEffect>& type)
{
    type.Base<EffectData>();
    type.Field("Currency", &CurrencyEffect::_currency).With(Required{});
    type.Check(&CurrencyEffect::CheckIntensity);
}

void CurrencyEffect::CheckIntensity() const
{
    // What a pickup pays goes straight into the vault's save, and stays there once the content is gone.
    EffectData::CheckIntensity({0, PlinkardTools::Vault::Pack::LargestAmount}, "the most that one payment gives");
}

std::shared_ptr<Effect<Component>> CurrencyEffect::CreateInstance(Component& target)
{
    return std::make_shared<Instance>(*this, target);
}

std::string CurrencyEffect::Print() const
{
    // A missing currency leaves only the verb and the amount.
    return PrintEffectVerb("Get") + " " + PrintIntensity() + " " + (_currency ? _currency->GetSpriteAssetString() : "");
}

#pragma once

#include "Engine/Scene/Component.h"
#include "PlinkardTools/Vault/Currency.h"
#include "_Game/Weapons/Effects/EffectKind.h"

/// Pays its intensity into the player's account, whichever component receives it. No container holds it.
class CurrencyEffect final : public EffectKind<Component> {
public:
    static void Describe(TypeBuilder<CurrencyEffect>& type);

    std::string Print() const override;
    bool AppliesOnce() const override { return true; }

private:
    class Instance;

    void CheckIntensity() const;
    std::shared_ptr<Effect<Component>> CreateInstance(Component& target) override;

    Ref<Currency> _currency;
};

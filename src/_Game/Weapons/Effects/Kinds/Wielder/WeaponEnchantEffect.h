#pragma once

#include "_Game/Weapons/Effects/EffectKind.h"
#include "_Game/Weapons/Runtime/WeaponHandler.h"

/// Gives one named weapon a weapon effect for good, at the tier that any other weapon already has it. A weapon takes
/// one enchantment of each category.
class WeaponEnchantEffect final : public EffectKind<WeaponHandler> {
public:
    static void Describe(TypeBuilder<WeaponEnchantEffect>& type);

    Color GetColor() const override;
    Ref<Sprite> GetAddonIcon() const override;
    std::string Print() const override;

private:
    class Instance;

    bool Admits(const EffectHandlerBase& handler, WeaponHandler& target) const override;
    void CheckCarried() const;
    std::shared_ptr<Effect<WeaponHandler>> CreateInstance(WeaponHandler& target) override;

    Ref<WeaponData> _weapon;
    Ref<EffectData> _effect;
};

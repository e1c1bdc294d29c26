#pragma once

#include "_Game/Weapons/Effects/EffectKind.h"
#include "_Game/Weapons/Runtime/WeaponHandler.h"

/// Teaches the wielder the perfect reload, and sets its window.
class WeaponQuickReloadEffect final : public EffectKind<WeaponHandler> {
public:
    static void Describe(TypeBuilder<WeaponQuickReloadEffect>& type);

    std::string Print() const override;

private:
    class Instance;

    bool Admits(const EffectHandlerBase& handler, WeaponHandler& target) const override;
    std::shared_ptr<Effect<WeaponHandler>> CreateInstance(WeaponHandler& target) override;

    /// The middle and the width of the window, as shares of the reload.
    float _position = 1;
    float _range = 0.2f;
};

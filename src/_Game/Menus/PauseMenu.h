#pragma once

#include "_Game/Menus/GameMenu.h"

class Button;
class EffectReceiverView;
class ItemView;

namespace Menus {

/// Holds the level from the start of its showing to the start of its hiding, and lists the upgrades taken.
class PauseMenu final : public SingleMenu<PauseMenu> {
public:
    static void Describe(TypeBuilder<PauseMenu>& type);

    void OnHomeButtonClicked();
    void OnResumeButtonClicked() { Hide(); }

private:
    void OnShowStart() override;
    void OnHideStart() override;

    Ref<EffectReceiverView> _effectHandlerListView;
    Ref<Button> _exitButton;
    Ref<Button> _continueButton;
    Ref<ItemView> _dmgView;
    Ref<ItemView> _hpView;
};

} // namespace Menus

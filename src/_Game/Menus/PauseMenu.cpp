/*
 * Ties the level's pause to the menu's own show and hide hooks, so each way of closing it resumes
 * the level through OnHideStart. The button handlers therefore only hide the menu, the home button
 * after asking GameManager for the hub.
 */
#include "_Game/Menus/PauseMenu.h"

#include "Engine/Engine.h"
#include "Engine/UI/Controls/Button.h"
#include "_Game/Actors/Player/Player.h"
#include "_Game/Actors/Player/PlayerEffectReceiver.h"
#include "_Game/Hud/Effects/EffectReceiverView.h"
#include "_Game/Hud/Widgets/ItemView.h"
#include "_Game/Levels/Flow/Level.h"
#include "_Game/Levels/GameManager.h"
#include "_Game/Menus/RankBonuses.h"

namespace Menus {

REGISTER_TYPE(PauseMenu);

void PauseMenu::Describe(TypeBuilder<PauseMenu>& type)
{
    type.Base<Menu>();
    type.Field("_effectHandlerListView", &PauseMenu::_effectHandlerListView).With(Required{});
    type.Field("_exitButton", &PauseMenu::_exitButton).With(Required{});
    type.Field("_continueButton", &PauseMenu::_continueButton).With(Required{});
    type.Field("_dmgView", &PauseMenu::_dmgView).With(Required{});
    type.Field("_hpView", &PauseMenu::_hpView).With(Required{});
    // Exposed by name, so these strings have to stay in step with whatever refers to them.
    type.Method("OnHomeButtonClicked", &PauseMenu::OnHomeButtonClicked);
    type.Method("OnResumeButtonClicked", &PauseMenu::OnResumeButtonClicked);
}

void PauseMenu::OnHomeButtonClicked()
{
    // The button can still be tapped while the menu hides.
    if (!IsShownOrAlmost())
        return;
    // Without the check above, a second tap would ask for the hub again.
    GameManager::Instance()->Hub();
    Hide();
}

void PauseMenu::OnShowStart()
{
    // Comes before the level check because the bonuses belong to the rank and need no level.
    ShowRankBonuses(*_dmgView, *_hpView);
    if (!Level::Instance())
        return;

    Level::Instance()->Pause();
    const Ref<Player> player = Level::GetPlayer();
    _effectHandlerListView->Initialize(player ? &player->GetEffectReceiver() : nullptr);
}

void PauseMenu::OnHideStart()
{
    // The level is looked up again, as it may be gone since the showing. The view is unlinked in
    // either case.
    if (Level::Instance())
        Level::Instance()->Resume();
    _effectHandlerListView->UnLink();
}

} // namespace Menus

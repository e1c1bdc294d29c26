/*
 * Takes the player from the end of a run to the hub or a replay. Open resets the stage and shows
 * the outcome, and the collect button appears once the reward view reports that it has finished.
 * Collecting runs the caller's callback, then a win leaves at once while a loss reveals the exit
 * and replay buttons. Both ways out pass through Leave, and the stage, which moves only forward
 * until the next Open, keeps each step from happening twice.
 */
#include "_Game/Menus/EndMenu.h"

#include "Engine/Engine.h"
#include "Engine/Graphics/Images/Sprite.h"
#include "Engine/UI/UIImage.h"
#include "_Game/Hud/Widgets/ItemView.h"
#include "_Game/Hud/Widgets/RankView.h"
#include "_Game/Hud/Widgets/RewardView.h"
#include "_Game/Hud/Widgets/SimpleButton.h"
#include "_Game/Levels/Flow/Level.h"
#include "_Game/Levels/GameManager.h"
#include "_Game/Levels/Rank/RankMaster.h"
#include "_Game/Menus/RankBonuses.h"
#include "_Game/Menus/RankUpMenu.h"

namespace Menus {

REGISTER_TYPE(EndMenu);

void EndMenu::Describe(TypeBuilder<EndMenu>& type)
{
    type.Base<Menu>();
    type.Field("_header", &EndMenu::_header).With(Required{});
    type.Field("_winSprite", &EndMenu::_winSprite).With(Required{});
    type.Field("_looseSprite", &EndMenu::_looseSprite).With(Required{});
    type.Field("_collectBtn", &EndMenu::_collectBtn).With(Required{});
    type.Field("_exitBtn", &EndMenu::_exitBtn).With(Required{});
    type.Field("_replayButton", &EndMenu::_replayButton).With(Required{});
    type.Field("_rewardViewBackground", &EndMenu::_rewardViewBackground).With(Required{});
    type.Field("_rewardView", &EndMenu::_rewardView).With(Required{});
    type.Field("_rankView", &EndMenu::_rankView).With(Required{});
    type.Field("_damageItemView", &EndMenu::_damageItemView).With(Required{});
    type.Field("_healthItemView", &EndMenu::_healthItemView).With(Required{});
    type.Field("_onWin", &EndMenu::_onWin);
    type.Field("_onLoose", &EndMenu::_onLoose);
}

void EndMenu::OnCreate()
{
    SingleMenu::OnCreate();
    _collectBtn->Clicked.Add(this, &EndMenu::OnCollectButton);
    _exitBtn->Clicked.Add(this, &EndMenu::TryExit);
    _replayButton->Clicked.Add(this, &EndMenu::TryReplay);
}

void EndMenu::Open(bool lost, const RewardList& rewards, Action onCollected)
{
    Show();
    _loosed = lost;
    // Also lifts the Leaving mark of an earlier run, without which the collect button and both
    // exits would stay dead.
    _stage = Stage::Collecting;
    _onCollected = std::move(onCollected);

    _exitBtn->Hide();
    _replayButton->Hide();
    _collectBtn->Hide();
    _header->SetSprite(lost ? _looseSprite : _winSprite);
    _rankView->Refresh();
    ShowRankBonuses(*_damageItemView, *_healthItemView);
    (lost ? _onLoose : _onWin).Invoke();

    _rewardViewBackground->SetActive(!rewards.empty());
    _rewardView->Initialize(rewards, false, Bind(this, &EndMenu::OnRewardViewFinished));
}

void EndMenu::OnRewardViewFinished()
{
    _collectBtn->Show();
}

void EndMenu::OnCollectButton()
{
    if (_stage != Stage::Collecting)
        return;

    // Moved on before the callback runs, so a second tap cannot collect again.
    _stage = Stage::Collected;
    // Emptying the member lets the callback run once and frees what it holds; an empty one is
    // skipped.
    if (const Action onCollected = std::exchange(_onCollected, {}))
        onCollected();
    _collectBtn->Hide();
    _rewardViewBackground->SetActive(false);
    // Drawn again because collecting may have changed the rank since Open.
    ShowRankBonuses(*_damageItemView, *_healthItemView);

    if (_loosed) {
        _exitBtn->Show();
        _replayButton->Show();
    } else {
        TryExit();
    }
}

void EndMenu::Leave(void (EndMenu::*destination)())
{
    // Reads the old stage and marks the new one in a single step. A tap on either button while the
    // rank-up menu is still open then does nothing, and the first destination stands.
    if (std::exchange(_stage, Stage::Leaving) == Stage::Leaving)
        return;

    // The player has seen the rise here, so the hub need not show it again.
    GameManager::PreviousRank = RankMaster::Rank();
    // Checked only now, after the rewards are collected, as they are what may bring the rank-up
    // menu up. If it is displayed, the destination runs when it hides; otherwise it runs straight
    // away.
    if (const Ref<RankUpMenu> rankUp = RankUpMenu::Instance(); rankUp->IsDisplayed())
        rankUp->AddOnHideCallback(Bind(this, destination));
    else
        (this->*destination)();
}

void EndMenu::HubOnRankUpHidden()
{
    Hide();
    GameManager::Instance()->Hub();
}

void EndMenu::ReplayOnRankupHidden()
{
    Hide();
    Level::Instance()->Replay();
}

} // namespace Menus

/*
 * Plays a reward list and holds the caller's callback until the menu is closed. The button stays
 * hidden until the reward view reports that it has finished.
 */
#include "_Game/Menus/Extras/RewardMenu.h"

#include "Engine/Engine.h"
#include "_Game/Hud/Widgets/RewardView.h"
#include "_Game/Hud/Widgets/SimpleButton.h"

namespace Menus {

REGISTER_TYPE(RewardMenu);

void RewardMenu::Describe(TypeBuilder<RewardMenu>& type)
{
    type.Base<Menu>();
    type.Field("_rewardView", &RewardMenu::_rewardView).With(Required{});
    type.Field("_button", &RewardMenu::_button).With(Required{});
    type.Method("OnButtonClicked", &RewardMenu::OnButtonClicked);
}

void RewardMenu::Show(const RewardList& rewards, Action onHide)
{
    _onClosed = std::move(onHide);
    if (rewards.empty())
        return OnButtonClicked();

    Show();
    _button->Hide();
    _rewardView->Initialize(rewards, false, Bind(this, &RewardMenu::OnRewardViewFinished));
}

void RewardMenu::OnButtonClicked()
{
    Hide();
    // The callback is taken out before it runs, so a second click cannot repeat it, and it may
    // itself show the menu with a new one.
    if (const Action onClosed = std::exchange(_onClosed, {}))
        onClosed();
}

void RewardMenu::OnRewardViewFinished()
{
    _button->Show();
}

} // namespace Menus

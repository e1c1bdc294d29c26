#pragma once

#include "_Game/Levels/Rewards/Reward.h"
#include "_Game/Menus/GameMenu.h"

class RewardView;
class SimpleButton;

namespace Menus {

/// Reveals a list of rewards, and then a button that closes it.
class RewardMenu final : public SingleMenu<RewardMenu> {
public:
    static void Describe(TypeBuilder<RewardMenu>& type);

    using Menu::Show;
    /// `onHide` comes with the button, or at once when there are no rewards.
    void Show(const RewardList& rewards, Action onHide);
    void OnButtonClicked();

private:
    void OnRewardViewFinished();

    Ref<RewardView> _rewardView;
    Ref<SimpleButton> _button;

    Action _onClosed;
};

} // namespace Menus

#pragma once

#include "_Game/Levels/Rewards/Reward.h"
#include "_Game/Menus/GameMenu.h"

class RewardView;

namespace Menus {

/// Reveals an arena's rewards, and hides by itself a little later.
class ArenaMenu final : public SingleMenu<ArenaMenu> {
public:
    static void Describe(TypeBuilder<ArenaMenu>& type);

    using Menu::Show;
    /// With none, it hides.
    void Show(const RewardList& rewards);

private:
    void OnRewardShown();

    Ref<RewardView> _rewardView;

    RoutineHandle _hideLater;
};

} // namespace Menus

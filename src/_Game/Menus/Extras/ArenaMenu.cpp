/*
 * Shows an arena's rewards, then waits for the reward view to finish before it starts the
 * countdown to hiding.
 */
#include "_Game/Menus/Extras/ArenaMenu.h"

#include "Engine/Engine.h"
#include "PlinkardTools/Core/DesignPatterns/CoroutineService.h"
#include "_Game/Hud/Widgets/RewardView.h"

namespace Menus {

REGISTER_TYPE(ArenaMenu);

namespace {

constexpr float LingerSeconds = 3;

} // namespace

void ArenaMenu::Describe(TypeBuilder<ArenaMenu>& type)
{
    type.Base<Menu>();
    type.Field("_rewardView", &ArenaMenu::_rewardView).With(Required{});
}

void ArenaMenu::Show(const RewardList& rewards)
{
    // Cancels the countdown of rewards shown before, which would otherwise hide the new ones too
    // early.
    _hideLater.Stop();
    if (rewards.empty())
        return Hide();
    Show();
    _rewardView->Initialize(rewards, false, Bind(this, &ArenaMenu::OnRewardShown));
}

void ArenaMenu::OnRewardShown()
{
    _hideLater = CoroutineService::Delay(LingerSeconds, Bind(this, [this] { Hide(); }));
}

} // namespace Menus

#pragma once

#include "Engine/Reflection/EventList.h"
#include "_Game/Levels/Rewards/Reward.h"
#include "_Game/Menus/GameMenu.h"

class ItemView;
class RankView;
class RewardView;
class SceneObject;
class SimpleButton;
class Sprite;
class UIImage;

namespace Menus {

/// Closes a run: it reveals the rewards and has them collected. A win then leaves for the hub; a loss offers the hub
/// or a replay. Leaving waits for the rank-up menu, if the rewards have brought that up.
class EndMenu final : public SingleMenu<EndMenu> {
public:
    static void Describe(TypeBuilder<EndMenu>& type);

    void Win(const RewardList& rewards, Action onCollected) { Open(false, rewards, std::move(onCollected)); }
    void Loose(const RewardList& rewards, Action onCollected) { Open(true, rewards, std::move(onCollected)); }

    /// Only the first call of either counts.
    void TryExit() { Leave(&EndMenu::HubOnRankUpHidden); }
    void TryReplay() { Leave(&EndMenu::ReplayOnRankupHidden); }

private:
    enum class Stage { Collecting, Collected, Leaving };

    void OnCreate() override;
    void Open(bool lost, const RewardList& rewards, Action onCollected);
    void OnRewardViewFinished();
    void OnCollectButton();
    void Leave(void (EndMenu::*destination)());
    void HubOnRankUpHidden();
    void ReplayOnRankupHidden();

    Ref<UIImage> _header;
    Ref<Sprite> _winSprite;
    Ref<Sprite> _looseSprite;
    Ref<SimpleButton> _collectBtn;
    Ref<SimpleButton> _exitBtn;
    Ref<SimpleButton> _replayButton;
    Ref<SceneObject> _rewardViewBackground;
    Ref<RewardView> _rewardView;
    Ref<RankView> _rankView;
    Ref<ItemView> _damageItemView;
    Ref<ItemView> _healthItemView;
    /// For content: a heading, a fanfare.
    EventList _onWin;
    EventList _onLoose;

    Action _onCollected;
    bool _loosed = false;
    Stage _stage = Stage::Collecting;
};

} // namespace Menus

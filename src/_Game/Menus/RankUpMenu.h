#pragma once

#include "Engine/Core/Event.h"
#include "_Game/Levels/Rewards/Reward.h"
#include "_Game/Menus/GameMenu.h"

class RewardView;
class SceneObject;
class SimpleBar;
class SimpleButton;
class StatUpView;
class Text;

namespace Menus {

/// Celebrates a rise of the persistent rank: it counts the ranks up, shows what they give, and grants their rewards
/// as it is closed.
class RankUpMenu final : public SingleMenu<RankUpMenu> {
public:
    static void Describe(TypeBuilder<RankUpMenu>& type);

    using Menu::Show;
    /// `onHide` comes as it starts to hide. With no rise it hides, and drops `onHide`.
    void Show(int before, int after, Action onHide);
    /// Comes once, when it has finished hiding.
    void AddOnHideCallback(Action onHide) { _hidden.Add(this, std::move(onHide)); }

private:
    void OnHideEnd() override { std::exchange(_hidden, {}).Raise(); }
    Routine RankUpCoroutine(int before, int after);
    void OnButtonClicked();

    Ref<Text> _rankText;
    Ref<SceneObject> _shiny;
    Ref<RewardView> _rewardView;
    Ref<SimpleBar> _simpleBar;
    Ref<SimpleButton> _simpleButton;
    Ref<AnimationPlayer> _rankAnimation;
    Ref<StatUpView> _dmgView;
    Ref<StatUpView> _hpView;

    Event<> _hidden;
    RewardList _rewards;
    RoutineHandle _counting;
};

} // namespace Menus

/*
 * Plays a rise in rank and then hands out its rewards. Show resets the views, collects the rewards
 * of each rank gained and starts RankUpCoroutine, which fills the bar once per rank, presents the
 * new stats and finally reveals the button. The rewards wait in _rewards until OnButtonClicked
 * acquires them.
 */
#include "_Game/Menus/RankUpMenu.h"

#include "Engine/Core/Text/Format.h"
#include "Engine/Engine.h"
#include "Engine/UI/Text/Text.h"
#include "PlinkardTools/MenuManager/Animations/AnimationPlayer.h"
#include "_Game/Hud/Widgets/RewardView.h"
#include "_Game/Hud/Widgets/SimpleBar.h"
#include "_Game/Hud/Widgets/SimpleButton.h"
#include "_Game/Hud/Widgets/StatUpView.h"
#include "_Game/Levels/GameManager.h"
#include "_Game/Levels/Rank/RankMaster.h"

namespace Menus {

REGISTER_TYPE(RankUpMenu);

namespace {

// The unit of the pauses: one before the counting, one between damage and health, two before the
// button.
constexpr float BeatSeconds = 0.5f;

// The player's whole health, the base from the settings plus the rank's bonus: 100 and 5 give 105.
// Damage is shown as the bonus alone.
float HealthAt(int rank)
{
    return GameManager::Settings()->PlayerHealth().Calculate(0) + RankMaster::Health(rank);
}

} // namespace

void RankUpMenu::Describe(TypeBuilder<RankUpMenu>& type)
{
    type.Base<Menu>();
    type.Field("_rankText", &RankUpMenu::_rankText).With(Required{});
    type.Field("_shiny", &RankUpMenu::_shiny).With(Required{});
    type.Field("_rewardView", &RankUpMenu::_rewardView).With(Required{});
    type.Field("_simpleBar", &RankUpMenu::_simpleBar).With(Required{});
    type.Field("_simpleButton", &RankUpMenu::_simpleButton).With(Required{});
    type.Field("_rankAnimation", &RankUpMenu::_rankAnimation).With(Required{});
    type.Field("_dmgView", &RankUpMenu::_dmgView).With(Required{});
    type.Field("_hpView", &RankUpMenu::_hpView).With(Required{});
}

// The rank before the rise is left out of the rewards: from 3 to 5, those of 4 and 5 are added.
void RankUpMenu::Show(int before, int after, Action onHide)
{
    if (before >= after)
        return Hide();

    _simpleBar->GetSceneObject().SetActive(true);
    _simpleBar->SetCurrent(0, true);
    _rewardView->GetSceneObject().SetActive(false);
    _simpleButton->Hide();
    _shiny->SetActive(false);
    _rankText->SetText(Format::Number(before));

    // Added to those of an earlier rise that has not been collected yet.
    for (int rank = before + 1; rank <= after; ++rank)
        std::ranges::copy(RankMaster::GetRewardsAt(rank), std::back_inserter(_rewards));
    // A second rise before the first is collected would otherwise leave two handlers on the
    // button.
    _simpleButton->Clicked.RemoveAll(this);
    _simpleButton->Clicked.Add(this, &RankUpMenu::OnButtonClicked);

    Show(std::move(onHide));
    // Stops the routine of an earlier rise, which would go on driving the same bar and texts.
    _counting.Stop();
    _counting = StartRoutine(RankUpCoroutine(before, after));
}

Routine RankUpMenu::RankUpCoroutine(int before, int after)
{
    _dmgView->SetValue(RankMaster::Damage(before));
    _hpView->SetValue(HealthAt(before));
    co_await Seconds{BeatSeconds};

    // From 3 to 5 the bar fills twice, from 0 to what rank 4 and then rank 5 requires. The wait
    // lasts as long as the bar's movement, so the number changes when the bar is full.
    for (int rank = before + 1; rank <= after; ++rank) {
        const float experience = RankMaster::GetExperienceRequireAt(rank);
        _simpleBar->Set(0, experience, true);
        _simpleBar->SetCurrent(experience, false);
        co_await Seconds{_simpleBar->Duration()};
        _rankText->SetText(Format::Number(rank));
        _rankAnimation->Play();
    }

    _shiny->SetActive(true);
    _simpleBar->GetSceneObject().SetActive(false);
    // The stats cover the whole rise in one step, from the first rank to the last.
    _dmgView->SetValue(RankMaster::Damage(before), RankMaster::Damage(after));
    _dmgView->Bump();
    co_await Seconds{BeatSeconds};

    _hpView->Bump();
    _hpView->SetValue(HealthAt(before), HealthAt(after));
    co_await Seconds{2 * BeatSeconds};
    _simpleButton->Show();
}

void RankUpMenu::OnButtonClicked()
{
    // The handler and the list are both cleared before anything is acquired, so no reward is given
    // twice, and the loop walks a list that nobody else can change.
    _simpleButton->Clicked.RemoveAll(this);
    for (const std::shared_ptr<Reward>& reward : std::exchange(_rewards, {}))
        reward->Acquire();
    Hide();
}

} // namespace Menus

/*
 * Draws the rank and its experience from RankMaster, which holds the values. When automated, it
 * redraws on each gain and each new rank while enabled; otherwise its owner calls Refresh.
 */
#include "_Game/Hud/Widgets/RankView.h"

#include "Engine/Core/Text/Format.h"
#include "Engine/Engine.h"
#include "Engine/UI/Text/Text.h"
#include "_Game/Hud/Widgets/SimpleBar.h"
#include "_Game/Levels/Rank/RankMaster.h"

REGISTER_TYPE(RankView);

void RankView::Describe(TypeBuilder<RankView>& type)
{
    type.Field("_simpleBar", &RankView::_simpleBar).With(Required{});
    type.Field("_rankText", &RankView::_rankText).With(Required{});
    type.Field("_automated", &RankView::_automated);
}

void RankView::Refresh()
{
    // The maximum goes first, since setting it instantly ends any slide. From 90 of 100 to 5 of
    // 150, the bar jumps to 90/150, then slides to 5/150.
    _simpleBar->SetMax(RankMaster::GetExperienceRequire(), true);
    _simpleBar->SetCurrent(RankMaster::Experience(), false);
    _rankText->SetText(Format::Number(RankMaster::Rank()));
}

void RankView::OnEnable()
{
    if (!_automated)
        return;
    RankMaster::Gained.Add(this, &RankView::Refresh);
    RankMaster::Ranked.Add(this, &RankView::Refresh);
    // Catches up with changes made while the view was disabled.
    Refresh();
}

void RankView::OnDisable()
{
    RankMaster::Gained.RemoveAll(this);
    RankMaster::Ranked.RemoveAll(this);
}

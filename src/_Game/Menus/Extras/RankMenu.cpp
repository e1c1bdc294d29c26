/*
 * Mirrors RankMaster in a gauge and a number. Showing subscribes Refresh to both of its events and
 * calls it once, since the events only tell of later changes; hiding unsubscribes.
 */
#include "_Game/Menus/Extras/RankMenu.h"

#include "Engine/Core/Text/Format.h"
#include "Engine/UI/Text/Text.h"
#include "_Game/Hud/Health/HealthView.h"
#include "_Game/Levels/Rank/RankMaster.h"

namespace Menus {

REGISTER_TYPE(RankMenu);

void RankMenu::Describe(TypeBuilder<RankMenu>& type)
{
    type.Base<Menu>();
    type.Field("_healthView", &RankMenu::_healthView).With(Required{});
    type.Field("_rankText", &RankMenu::_rankText).With(Required{});
}

void RankMenu::Refresh()
{
    // The maximum goes first, so the experience is set against the current rank's requirement.
    _healthView->SetMaxHealth(RankMaster::GetExperienceRequire());
    _healthView->SetHealth(RankMaster::Experience());
    _rankText->SetText(Format::Number(RankMaster::Rank()));
}

void RankMenu::OnShowStart()
{
    RankMaster::Gained.Add(this, &RankMenu::Refresh);
    RankMaster::Ranked.Add(this, &RankMenu::Refresh);
    Refresh();
}

void RankMenu::OnHideStart()
{
    RankMaster::Gained.RemoveAll(this);
    RankMaster::Ranked.RemoveAll(this);
}

} // namespace Menus

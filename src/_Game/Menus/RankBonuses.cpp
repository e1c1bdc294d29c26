/*
 * Asks RankMaster for the damage and health bonus at the current rank and writes each behind a
 * plus sign, so a bonus of 5 reads "+5".
 */
#include "_Game/Menus/RankBonuses.h"

#include "Engine/Core/Text/Format.h"
#include "Engine/Engine.h"
#include "_Game/Hud/Widgets/ItemView.h"
#include "_Game/Levels/Rank/RankMaster.h"

namespace Menus {

void ShowRankBonuses(ItemView& damage, ItemView& health)
{
    damage.SetText(Format::Composite("+{0}", RankMaster::Damage(RankMaster::Rank())));
    health.SetText(Format::Composite("+{0}", RankMaster::Health(RankMaster::Rank())));
}

} // namespace Menus

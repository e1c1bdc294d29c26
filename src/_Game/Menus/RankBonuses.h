#pragma once

class ItemView;

namespace Menus {

/// Writes the persistent rank's bonuses, "+1" and "+5", as several menus show them.
void ShowRankBonuses(ItemView& damage, ItemView& health);

} // namespace Menus

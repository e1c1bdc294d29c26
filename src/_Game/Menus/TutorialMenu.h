#pragma once

#include "_Game/Menus/GameMenu.h"

namespace Menus {

/// What the tutorial arena lays over the fight. All that it does is in its template.
class TutorialMenu final : public SingleMenu<TutorialMenu> {};

} // namespace Menus

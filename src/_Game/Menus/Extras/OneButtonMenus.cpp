/*
 * Registers three menus whose behaviour comes from the OneButtonMenu template.
 */
#include "_Game/Menus/Extras/OneButtonMenus.h"

namespace Menus {

REGISTER_TYPE(MenuStart);
REGISTER_TYPE(MenuVictory);
REGISTER_TYPE(MenuDefeat);

} // namespace Menus

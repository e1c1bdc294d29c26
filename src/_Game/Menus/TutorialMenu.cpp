#include "_Game/Menus/TutorialMenu.h"

namespace Menus {

REGISTER_TYPE(TutorialMenu);

} // namespace Menus

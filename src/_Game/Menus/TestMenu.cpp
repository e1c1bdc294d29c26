#include "_Game/Menus/TestMenu.h"

#include "PlinkardTools/MenuManager/Utils/MenuButton.h"

namespace Menus {

REGISTER_TYPE(TestMenu);

void TestMenu::Describe(TypeBuilder<TestMenu>& type)
{
    type.Base<Menu>();
    // For a tester's own template: the game's has no button, and nothing here follows it.
    type.Field("_reloadButton", &TestMenu::_reloadButton).With(Optional{});
}

} // namespace Menus

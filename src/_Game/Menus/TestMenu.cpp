#include "_Game/Menus/TestMenu.h"

#include "PlinkardTools/MenuManager/Utils/MenuButton.h"

namespace Menus {

REGISTER_TYPE(TestMenu);

void TestMenu::Describe(TypeBuilder<TestMenu>& type)
{
    type.Base<Menu>();
    type.Field("_reloadButton", &TestMenu::_reloadButton);
}

} // namespace Menus

#pragma once

#include "_Game/Menus/GameMenu.h"

namespace Menus {

/// Shown at the end of every load and never hidden, so its template must neither cover the game nor take touches.
class TestMenu final : public SingleMenu<TestMenu> {
public:
    static void Describe(TypeBuilder<TestMenu>& type);

private:
    Ref<MenuButton> _reloadButton;
};

} // namespace Menus

#pragma once

// What every menu of the game is built on.

#include "Engine/Scene/SceneObject.h"
#include "PlinkardTools/MenuManager/SingleMenu.h"
#include "_Game/Toolkit.h"

namespace Menus {

using PlinkardTools::Menus::Menu;
using PlinkardTools::Menus::SingleMenu;

} // namespace Menus

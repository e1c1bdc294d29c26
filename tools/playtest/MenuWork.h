#pragma once

#include "Engine/Scene/SceneObject.h"

class Session;

/// Where a tap would press the first button on or under that component; nothing while it is hidden, covered or off.
std::optional<Vec2> TryReach(const Component& control);

/// Takes the next step towards playing, if a menu stands in the way: picks an upgrade, collects, replays, resumes or
/// starts a level. False when none does.
bool TryWorkMenus(Session& session);

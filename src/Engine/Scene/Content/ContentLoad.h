#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Scene/Content/Resources.h"

/// The load in progress. Files refer to one another, even in circles, so the file asked for and all that it brings in
/// succeed or fail as one, and are checked only once all of them have their fields.
namespace ContentLoad {

/// Runs `read` as a load, or as a step of the one in progress. If it throws, all that it tracked is destroyed.
void Run(const Action& read);

/// A new asset or root object of this load.
void Track(Object& object);

/// Has the object's own checks run at the end; a fault is reported at `place` in `file`, and a required field that is
/// missing at the last place whose node names it among `namedFields`.
void CheckLater(Object& object, std::string file, std::string place, std::vector<std::string> namedFields = {});

/// Keeps something, such as a parsed file, until the load ends. Null until `Keep` has been called with that key.
std::shared_ptr<void> Kept(const std::string& key);
void Keep(const std::string& key, std::shared_ptr<void> thing);

} // namespace ContentLoad

#pragma once

#include "assetforge/Models/Clips.h"
#include "assetforge/Scenery/Scenery.h"

namespace Forge {

/// A binary glTF file, in that format's right-handed space. Its one root node, which takes the name, holds the mesh
/// or, when there are bones, a skinned "Body" beside them.
std::string EncodeGlb(const std::string& name, Mesh mesh, const Skeleton& skeleton, const std::vector<Clip>& clips);

/// The root holds a node for each copy of a prop. Copies share their mesh, and lamps are punctual lights.
std::string EncodeGlb(const std::string& name, Scenery scenery);

} // namespace Forge

#pragma once

#include "assetforge/Models/Clips.h"

namespace Forge {

/// A binary glTF file, in that format's right-handed space. Its one root node, which takes the name, holds the mesh
/// or, when there are bones, a skinned "Body" beside them.
std::string EncodeGlb(const std::string& name, Mesh mesh, const Skeleton& skeleton, const std::vector<Clip>& clips);

} // namespace Forge

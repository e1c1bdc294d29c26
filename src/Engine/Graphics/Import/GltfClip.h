#pragma once

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Graphics/Import/GltfFile.h"

#include <optional>

/// Fills a clip from one of the file's animations. `nodePaths` has each node's path from the model's root, and nothing
/// for a node that the model leaves out. glTF has no word for looping, so that is read from "loop" among the extras.
/// Its channels and keys count against the file's totals.
void ReadGltfClip(GltfFile& file, const tinygltf::Animation& animation,
                  const std::vector<std::optional<std::string>>& nodePaths, AnimationClip& clip);

#pragma once

#include "assetforge/Models/Mesh.h"

namespace Forge {

/// An animation, sampled at even steps from its first moment to its last. A loop ends as it begins.
struct Clip {
    std::string Name;
    /// In seconds.
    float Length;
    bool Loops;
    /// Each has one placement to each of the skeleton's nodes.
    std::vector<std::vector<Placement>> Frames;
};

/// Plays a model's "clips" from their key poses. The mesh is what a grounded clip keeps on the ground.
std::vector<Clip> BuildClips(const Value& model, const Skeleton& skeleton, const Mesh& mesh);

} // namespace Forge

#pragma once

#include "assetforge/Models/Space.h"

#include <string>
#include <vector>

namespace Forge {

class Value;

constexpr int NoBone = -1;

struct Bone {
    std::string Name;
    int Parent = NoBone;
    Placement Rest;
    /// The same bone on the other side, or itself.
    int Twin = NoBone;
};

/// A model's bones, and after them its sockets: named places that follow a bone but move no vertex. Parents come
/// before their children. Each one named "X.L" gets a mirrored "X.R".
class Skeleton {
public:
    Skeleton() = default;
    explicit Skeleton(const Value& model);

    const std::vector<Bone>& Nodes() const { return _nodes; }
    int BoneCount() const { return _boneCount; }
    /// Fails at `source` unless there is a bone of that name.
    int BoneNamed(const std::string& name, const Value& source) const;

    /// From each node's space to the model's, for one placement to each node.
    std::vector<glm::mat4> ToModel(const std::vector<Placement>& pose) const;
    /// For each bone, what takes its vertices from the rest pose to that one.
    std::vector<glm::mat4> Skin(const std::vector<Placement>& pose) const;
    const glm::mat4& RestToModel(int node) const { return _restToModel[node]; }

private:
    void AddWithTwin(const Value& node);
    void Add(Bone node, const Value& source);

    std::vector<Bone> _nodes;
    std::vector<glm::mat4> _restToModel;
    int _boneCount = 0;
};

} // namespace Forge

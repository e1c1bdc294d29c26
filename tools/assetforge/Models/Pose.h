#pragma once

#include "assetforge/Models/Skeleton.h"
#include "assetforge/Recipes/Value.h"

#include <map>

namespace Forge {

/// How far one bone is from its rest. All of it is zero at rest, so that offsets can be added and weighed; and the
/// turn is kept as angles, so that a key may ask for more than half a turn.
struct Offset {
    glm::vec3 Turn{0};
    glm::vec3 Move{0};
    glm::vec3 Growth{0};
};

/// Read only when used, so that overriding one pose changes all that are made from it.
using NamedPoses = std::map<std::string, Value>;

NamedPoses ReadNamedPoses(const Value& model);

/// The offsets of some of a skeleton's bones; the others are at rest.
class Pose {
public:
    /// Reads a pose's name, an object of bones, or a list of either in which the later ones win.
    static Pose Read(const Value& value, const Skeleton& skeleton, const NamedPoses& named, std::size_t depth = 0);

    /// Takes the other's offsets for the bones that it names.
    void Override(const Pose& other);
    void Add(const Pose& other, float weight = 1);
    /// With left and right changed over.
    Pose Mirrored(const Skeleton& skeleton) const;

    Offset Of(int bone) const;
    /// One placement to each of the skeleton's nodes.
    std::vector<Placement> Apply(const Skeleton& skeleton) const;

private:
    std::map<int, Offset> _offsets;
};

} // namespace Forge

/*
 * Reads bones and sockets into one list, in which a node's index is its identity, and works out
 * matrices from it. The constructor adds all the bones before the sockets, so indices below the
 * bone count are bones. A parent must already be in the list when it is named, which lets ToModel
 * go through the nodes once, front to back.
 */
#include "assetforge/Models/Skeleton.h"

#include "assetforge/Recipes/Value.h"

#include <fmt/core.h>

#include <algorithm>

namespace Forge {
namespace {

/// A vertex names its bones in a byte each.
constexpr int MaxBones = 256;

} // namespace

Skeleton::Skeleton(const Value& model)
{
    for (const auto& bone : model.Members("bones")) {
        AddWithTwin(bone);
        // The count is kept up to date inside the loop because BoneNamed checks against it, and
        // the next bone may name this one as its parent.
        _boneCount = static_cast<int>(_nodes.size());
        if (_boneCount > MaxBones)
            bone.Fail("too many bones");
    }
    for (const auto& socket : model.Members("sockets"))
        AddWithTwin(socket);

    std::vector<Placement> rest;
    for (const auto& node : _nodes)
        rest.push_back(node.Rest);
    _restToModel = ToModel(rest);
}

int Skeleton::BoneNamed(const std::string& name, const Value& source) const
{
    // A missing name gives the size of the list, so one comparison turns away both unknown names
    // and sockets.
    const auto index = static_cast<int>(std::ranges::find(_nodes, name, &Bone::Name) - _nodes.begin());
    if (index >= _boneCount)
        source.Fail(fmt::format("there is no bone \"{}\"", name));
    return index;
}

std::vector<glm::mat4> Skeleton::ToModel(const std::vector<Placement>& pose) const
{
    std::vector<glm::mat4> matrices;
    for (std::size_t i = 0; i < _nodes.size(); ++i)
        matrices.push_back(_nodes[i].Parent == NoBone ? pose[i].Matrix()
                                                      : matrices[_nodes[i].Parent] * pose[i].Matrix());
    return matrices;
}

void Skeleton::AddWithTwin(const Value& node)
{
    const auto& name = node.Key();
    const auto parentName = node.Find("parent");
    const auto parent = parentName ? BoneNamed(parentName->Text(), *parentName) : NoBone;
    const auto position = node.Vec3("at", {});
    const auto angles = node.Vec3("rotate", {});
    const auto index = static_cast<int>(_nodes.size());
    const bool hasTwin = name.ends_with(".L");

    // The twin's index is written before the twin exists: an "X.L" at 4 points to 5, so its "X.R"
    // must be added straight after.
    Add({name, parent, {position, FromEuler(angles)}, hasTwin ? index + 1 : index}, node);
    if (hasTwin)
        Add({name.substr(0, name.size() - 1) + 'R',
             parent == NoBone ? NoBone : _nodes[parent].Twin,
             {position * glm::vec3(-1, 1, 1), FromEuler(angles * glm::vec3(1, -1, -1))},
             index},
            node);
}

void Skeleton::Add(Bone node, const Value& source)
{
    if (std::ranges::count(_nodes, node.Name, &Bone::Name) > 0)
        source.Fail(fmt::format("there is already a \"{}\"", node.Name));
    _nodes.push_back(std::move(node));
}

std::vector<glm::mat4> Skeleton::Skin(const std::vector<Placement>& pose) const
{
    auto skin = ToModel(pose);
    // The inverse takes a vertex from the model's space to the bone's, and the posed matrix takes
    // it back out; at rest they cancel. Entries after the bones remain the plain matrices of the
    // sockets.
    for (int bone = 0; bone < _boneCount; ++bone)
        skin[bone] *= glm::inverse(_restToModel[bone]);
    return skin;
}

} // namespace Forge

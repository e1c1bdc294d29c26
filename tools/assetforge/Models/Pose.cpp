/*
 * Reads poses as offsets from rest, combines them, and turns them into a placement for each node.
 * Read follows names and lists down to objects of bones, and keys the offsets by node index.
 * Override and Add merge such maps, and Apply lays the result over the rest placements, in the
 * order that the skeleton's matrices expect.
 */
#include "assetforge/Models/Pose.h"

#include <fmt/core.h>

namespace Forge {
namespace {

Offset ReadOffset(const Value& bone)
{
    // A bare list is a turn alone. Scale is stored less one, so 1.5 becomes a growth of 0.5 and a
    // missing scale is zero.
    if (bone.IsList())
        return {bone.Vec3()};
    return {bone.Vec3("rotate", {}), bone.Vec3("move", {}), bone.Vec3("scale", glm::vec3(1), NotNegative) - 1.f};
}

} // namespace

NamedPoses ReadNamedPoses(const Value& model)
{
    NamedPoses named;
    for (const auto& pose : model.Members("poses"))
        named.emplace(pose.Key(), pose);
    return named;
}

Pose Pose::Read(const Value& value, const Skeleton& skeleton, const NamedPoses& named, std::size_t depth)
{
    Pose pose;
    if (value.IsText()) {
        if (!named.contains(value.Text()))
            value.Fail(fmt::format("there is no pose \"{}\"", value.Text()));
        // Depth counts the names followed, not the nesting of lists. A chain longer than the
        // number of named poses must have met one twice.
        if (depth > named.size())
            value.Fail("this pose is made from itself");
        pose = Read(named.at(value.Text()), skeleton, named, depth + 1);
    } else if (value.IsList()) {
        for (const auto& layer : value.Items())
            pose.Override(Read(layer, skeleton, named, depth));
    } else {
        for (const auto& bone : value.Members())
            pose._offsets[skeleton.BoneNamed(bone.Key(), bone)] = ReadOffset(bone);
    }
    return pose;
}

void Pose::Override(const Pose& other)
{
    for (const auto& [bone, offset] : other._offsets)
        _offsets[bone] = offset;
}

void Pose::Add(const Pose& other, float weight)
{
    for (const auto& [bone, offset] : other._offsets) {
        // A bone not yet in the map starts from zero, which is its rest.
        auto& own = _offsets[bone];
        own = {own.Turn + offset.Turn * weight, own.Move + offset.Move * weight, own.Growth + offset.Growth * weight};
    }
}

Pose Pose::Mirrored(const Skeleton& skeleton) const
{
    Pose mirrored;
    // Across the x = 0 plane a turn of (10, 20, 30) becomes (10, -20, -30), while a move changes
    // only its x.
    for (const auto& [bone, offset] : _offsets)
        mirrored._offsets[skeleton.Nodes()[bone].Twin] = {offset.Turn * glm::vec3(1, -1, -1),
                                                          offset.Move * glm::vec3(-1, 1, 1), offset.Growth};
    return mirrored;
}

Offset Pose::Of(int bone) const
{
    const auto found = _offsets.find(bone);
    return found == _offsets.end() ? Offset{} : found->second;
}

std::vector<Placement> Pose::Apply(const Skeleton& skeleton) const
{
    std::vector<Placement> placements;
    for (const auto& node : skeleton.Nodes()) {
        // The count of placements so far is the index of the current node.
        const auto offset = Of(static_cast<int>(placements.size()));
        placements.push_back(
            {node.Rest.Position + offset.Move, node.Rest.Rotation * FromEuler(offset.Turn), 1.f + offset.Growth});
    }
    return placements;
}

} // namespace Forge

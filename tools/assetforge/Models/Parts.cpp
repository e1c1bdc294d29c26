/*
 * Builds a model's tree of parts into one list of triangles in the model's space. Build walks the
 * tree depth first and hands each part a Setting by value, so what a part changes reaches its own
 * children but not its siblings. A shape is deformed, painted and blended in its own space, and
 * only then moved by the matrix gathered on the way down. Copies and mirrors join the mesh that
 * Build returns, so an outer mirror also takes in all that the inner ones made.
 */
#include "assetforge/Models/Parts.h"

#include "assetforge/Models/Deform.h"
#include "assetforge/Models/Paint.h"
#include "assetforge/Models/Shapes.h"

namespace Forge {
namespace {

/// Far more than a phone can draw: only nested repeats that have run away get here.
constexpr std::size_t MaxFaces = 300'000;

/// What a part hands down to the parts inside it.
struct Setting {
    glm::mat4 ToModel{1};
    int Bone = NoBone;
    Palette Colors;
    glm::vec3 Color{1};
    float CreaseDegrees = 50;
};

Placement ReadPlacement(const Value& owner, std::string_view positionKey)
{
    return {owner.Vec3(positionKey, {}), FromEuler(owner.Vec3("rotate", {})),
            owner.Vec3("scale", glm::vec3(1), Positive)};
}

// Without "scatter" no dice are rolled, so adding it to a part also changes the seeds drawn
// afterwards for its shape and children.
Placement Scatter(Placement placement, const Value& part, Dice& dice)
{
    if (const auto scatter = part.Find("scatter")) {
        placement.Position += scatter->Vec3("move", {}) * dice.SignedVector();
        placement.Rotation *= FromEuler(scatter->Vec3("rotate", {}) * dice.SignedVector());
        // With a roll between -1 and 1, the cap of 0.95 keeps the factor at 0.05 or more, so a
        // copy is never flattened or turned inside out.
        placement.Scale *= 1 + scatter->Number("scale", 0, {0, 0.95f}) * dice.Signed();
    }
    return placement;
}

class Builder {
public:
    explicit Builder(const Skeleton& skeleton) : _skeleton(skeleton) {}

    /// Each part rolls its own dice, so that editing one does not reshuffle the others.
    Mesh Build(const Value& part, const Setting& outer, std::uint32_t seed) const
    {
        Dice dice(seed + part.Integer("seed", 0));
        auto setting = Inherit(part, outer);
        const auto placement = ReadPlacement(part, "at");
        const auto repeat = part.Find("repeat");
        const auto step = repeat ? ReadPlacement(*repeat, "move").Matrix() : glm::mat4(1);

        Mesh mesh;
        for (auto copies = repeat ? (*repeat)["count"].Integer({1, 4096}) : 1; copies > 0; --copies) {
            auto inner = setting;
            inner.ToModel *= Scatter(placement, part, dice).Matrix();
            // A part with neither key still goes to ReadShape, rather than quietly making nothing.
            // The shape draws its seed before the children do, and each child draws in order, so a
            // child put in front of others changes their seeds.
            if (part.Find("shape") || !part.Find("parts"))
                Append(mesh, BuildShape(part, inner, Dice(dice.Next())), part);
            for (const auto& child : part.OneOrMany("parts"))
                Append(mesh, Build(child, inner, dice.Next()), part);
            // The step goes in before the part's own placement, and its turn and scale build up. A
            // move of 1 with a scale of 0.5 puts the copies at 0, 1 and 1.5.
            setting.ToModel *= step;
        }
        // Each axis also mirrors what the axes before it made, so two axes give four of
        // everything. The mirror stands in the outer space, not in the part's own or its bone's.
        for (const auto& axis : part.OneOrMany("mirror"))
            Append(mesh, Mirrored(mesh, axis, outer.ToModel), part);
        return mesh;
    }

private:
    static void Append(Mesh& mesh, const Mesh& more, const Value& part)
    {
        if (mesh.size() + more.size() > MaxFaces)
            part.Fail("too many triangles");
        mesh.insert(mesh.end(), more.begin(), more.end());
    }

    int ReadBone(const Value& name) const { return _skeleton.BoneNamed(name.Text(), name); }

    Setting Inherit(const Value& part, Setting setting) const
    {
        // The palette comes first, because the part's "color" is looked up in the result.
        setting.Colors = setting.Colors.With(part);
        if (const auto color = part.Find("color"))
            setting.Color = setting.Colors.LinearColor(*color);
        // A number is the crease angle itself; true stands for 180, which smooths across every
        // edge, and false for 0, which keeps each bend sharp.
        if (const auto smooth = part.Find("smooth"))
            setting.CreaseDegrees = smooth->IsNumber() ? smooth->Number({0, 180}) : smooth->Flag() ? 180 : 0;
        if (const auto bone = part.Find("bone")) {
            setting.Bone = ReadBone(*bone);
            // Naming a bone starts afresh from its rest matrix, so the placements of the outer
            // parts no longer count.
            setting.ToModel = _skeleton.RestToModel(setting.Bone);
        }
        return setting;
    }

    Mesh BuildShape(const Value& part, const Setting& setting, Dice dice) const
    {
        auto solid = ReadShape(part);
        // Normals are worked out after this, since deforming would leave them stale.
        Deform(solid, part, dice);
        const auto normals = solid.CornerNormals(setting.CreaseDegrees);

        Mesh mesh(solid.Triangles.size());
        for (std::size_t face = 0; face < mesh.size(); ++face)
            for (std::size_t corner = 0; corner < 3; ++corner)
                mesh[face].Corners[corner] = {.Position = solid.Points[solid.Triangles[face][corner]],
                                              .Normal = normals[3 * face + corner],
                                              .Bone = setting.Bone};
        Paint(mesh, part, setting.Color, setting.Colors);
        if (const auto blend = part.Find("blend"))
            BlendBones(mesh, *blend);
        // This comes last because painting and blending measure heights in the part's own space.
        Transform(mesh, setting.ToModel);
        return mesh;
    }

    void BlendBones(Mesh& mesh, const Value& blend) const
    {
        const auto bone = ReadBone(blend["bone"]);
        const auto from = blend["from"].Number();
        const auto to = blend["to"].Number();
        if (from == to)
            blend.Fail("the blend has no length");
        for (auto& face : mesh) {
            for (auto& corner : face.Corners) {
                corner.BlendBone = bone;
                // The share of the second bone grows with height: from 1 to 3, a corner at 2.5
                // gets 0.75. With "from" above "to" it grows downwards.
                corner.Blend = glm::clamp((corner.Position.y - from) / (to - from), 0.f, 1.f);
            }
        }
    }

    Mesh Mirrored(Mesh mesh, const Value& axisName, const glm::mat4& space) const
    {
        static constexpr Option<int> axes[] = {{"x", 0}, {"y", 1}, {"z", 2}};
        const auto axis = axisName.Choose(axes);
        glm::mat4 flip(1);
        flip[axis][axis] = -1;
        // Read from the right: into the given space, flipped there, and back to the model's.
        // Transform sees the negative determinant and restores the winding.
        Transform(mesh, space * flip * glm::inverse(space));

        // Only a mirror through the middle of the model takes a part across to the other side's bones.
        if (axis == 0 && space[3].x == 0)
            for (auto& face : mesh)
                for (auto& corner : face.Corners)
                    for (auto* bone : {&corner.Bone, &corner.BlendBone})
                        *bone = *bone == NoBone ? NoBone : _skeleton.Nodes()[*bone].Twin;
        return mesh;
    }

    const Skeleton& _skeleton;
};

} // namespace

Mesh BuildParts(const Value& model, const Skeleton& skeleton, const Palette& palette)
{
    return Builder(skeleton).Build(model, {.Colors = palette}, 0);
}

} // namespace Forge

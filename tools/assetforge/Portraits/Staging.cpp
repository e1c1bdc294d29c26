/*
 * Turns the entries of a sprite's layer into one mesh of posed and placed triangles. StageModels
 * runs StageModel on each entry, which either cuts a piece out of a scenery or builds a model,
 * skins it to a frame, adds what its sockets carry and places the whole. What a socket carries
 * goes through StageModels again, so carried models may carry others. Files are opened through the
 * caller's recipe, which thereby gathers their inputs.
 */
#include "assetforge/Portraits/Staging.h"

#include "assetforge/Models/Clips.h"
#include "assetforge/Models/Parts.h"
#include "assetforge/Models/Pose.h"
#include "assetforge/Recipes/Recipe.h"
#include "assetforge/Scenery/SceneryBaker.h"

#include <fmt/core.h>

#include <algorithm>

namespace Forge {
namespace {

/// A model's recipe, built.
struct Model {
    // Members are initialised in the order declared below, which matters: Bones reads File, since
    // source has been moved from, and Faces needs Bones.
    explicit Model(Recipe source) : File(std::move(source)), Bones(File.Root()), Faces(BuildParts(File.Root(), Bones))
    {}

    Recipe File;
    Skeleton Bones;
    Mesh Faces;
};

template <class Named>
std::size_t IndexOf(const std::vector<Named>& items, const std::string& name, const Value& source)
{
    const auto found = std::ranges::find(items, name, &Named::Name);
    if (found == items.end())
        source.Fail(fmt::format("the model has no \"{}\"", name));
    return found - items.begin();
}

std::vector<Placement> ReadFrame(const Value& entry, Model& model)
{
    if (const auto name = entry.Find("clip")) {
        const auto clips = BuildClips(model.File.Root(), model.Bones, model.Faces);
        const auto& frames = clips[IndexOf(clips, name->Text(), *name)].Frames;
        // Takes the nearest frame without blending: with 5 frames, a time of 0.6 gives 2.4 and so
        // frame 2.
        return frames[std::lround(entry.Number("time", 0, Fraction) * float(frames.size() - 1))];
    }
    const auto pose = entry.Find("pose");
    return (pose ? Pose::Read(*pose, model.Bones, ReadNamedPoses(model.File.Root())) : Pose()).Apply(model.Bones);
}

void Skin(Mesh& mesh, const std::vector<glm::mat4>& skin)
{
    for (auto& face : mesh) {
        for (auto& corner : face.Corners) {
            // A blend of 0.25 takes three quarters of Bone's matrix and one quarter of
            // BlendBone's. Negative indices fall back on matrix 0.
            const auto matrix = skin[std::max(corner.Bone, 0)] * (1 - corner.Blend) +
                                skin[std::max(corner.BlendBone, 0)] * corner.Blend;
            corner.Position = TransformPoint(matrix, corner.Position);
            corner.Normal = glm::mat3(matrix) * corner.Normal;
        }
    }
}

void Append(Mesh& mesh, const Mesh& more)
{
    mesh.insert(mesh.end(), more.begin(), more.end());
}

/// Only the part that the picture shows, since its shadows are fitted to all that is staged.
Mesh StageScenery(const Value& entry, Recipe& recipe)
{
    const auto middle = entry["around"].Vec2();
    const auto reach = entry["reach"].Number(Positive);
    auto source = recipe.OpenRecipe(entry["scenery"], ".scenery.json");
    Mesh mesh;
    for (const auto& prop : BuildScenery(source.Root())) {
        for (const auto& placement : prop.Copies) {
            auto copy = prop.Shape;
            Transform(copy, placement.Matrix());
            // A face is kept or dropped whole, by its first corner's distance on the ground, so
            // some reach past the circle.
            std::ranges::copy_if(copy, std::back_inserter(mesh), [&](const Face& face) {
                const auto corner = face.Corners[0].Position;
                return glm::distance({corner.x, corner.z}, middle) < reach;
            });
        }
    }
    return mesh;
}

Mesh StageModel(const Value& entry, Recipe& recipe)
{
    // Text must be ruled out first, because Find fails on anything but an object.
    if (!entry.IsText() && entry.Find("scenery"))
        return StageScenery(entry, recipe);
    Model model(recipe.OpenRecipe(entry.IsText() ? entry : entry["file"], ".model.json"));
    if (entry.IsText())
        return model.Faces;

    const auto frame = ReadFrame(entry, model);
    auto mesh = model.Faces;
    // Skin looks up a matrix even for negative indices, so a model without bones must skip it.
    if (model.Bones.BoneCount() > 0)
        Skin(mesh, model.Bones.Skin(frame));

    const auto toModel = model.Bones.ToModel(frame);
    for (const auto& socket : entry.Members("attach")) {
        auto carried = StageModels(socket, recipe);
        // Carried meshes join after skinning, so this model's bones don't bend them, but before
        // the placement below, so they move with it.
        Transform(carried, toModel[IndexOf(model.Bones.Nodes(), socket.Key(), socket)]);
        Append(mesh, carried);
    }

    const Placement placement{entry.Vec3("at", {}), FromEuler(entry.Vec3("rotate", {})),
                              entry.Vec3("scale", glm::vec3(1), Positive)};
    Transform(mesh, placement.Matrix());
    return mesh;
}

} // namespace

Mesh StageModels(const Value& models, Recipe& recipe)
{
    Mesh mesh;
    for (const auto& entry : models.OneOrMany())
        Append(mesh, StageModel(entry, recipe));
    if (mesh.empty())
        models.Fail("there are no triangles to draw");
    return mesh;
}

} // namespace Forge

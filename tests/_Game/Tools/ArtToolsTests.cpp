/*
 * Checks the tools that turn skinned characters into vertex-animation textures, extract a skinned
 * mesh, or exchange a mesh while keeping its bones. Objects are spawned from JSON fragments and
 * the tools work during the frames that follow, so expected log messages are announced before
 * those frames run. Baked textures are verified by posing a second, independent walker and
 * comparing it vertex by vertex; the other tools are checked against small hand-computed positions
 * and bone lists.
 */
#include "Engine/Animation/ClipPlayer.h"
#include "_Game/Tools/Art/SkinTools.h"
#include "_Game/Tools/Art/TextureBaker.h"
#include "support/TestScreen.h"

#include <bit>

namespace {

constexpr std::string_view Walker = "Models/Characters/Walker";

// The components argument is the inside of a JSON object, without its braces. The name is set
// before any frame runs, since the baked textures take their "Zed." prefix from it.
Ref<SceneObject> SpawnWalker(std::string_view components = "")
{
    const auto walker = Spawn(fmt::format(R"({{"template": "{}", "components": {{{}}}}})", Walker, components));
    walker->SetName("Zed");
    return walker;
}

// Includes inactive objects, so a hidden skin is found as well.
Ref<SkinnedMeshRenderer> SkinOf(const SceneObject& character)
{
    return character.GetComponentInChildren<SkinnedMeshRenderer>(Inactive::Include);
}

/// Poses a second walker at each frame's time, and compares its every vertex with what the device holds.
void ExpectTexturesMatchTheMesh(const TextureBaker::BakedAnimation& baked, const std::string& clipName)
{
    SCOPED_TRACE(clipName);
    EXPECT_EQ(baked.positions->Name(), "Zed." + clipName + ".posTex");
    EXPECT_EQ(baked.normals->Name(), "Zed." + clipName + ".normTex");
    EXPECT_EQ(baked.tangents->Name(), "Zed." + clipName + ".tangentTex");

    // This walker stays at its default place, while the baked one may be moved and turned. A match
    // therefore means that the textures hold model-space values.
    const auto model = SpawnWalker();
    const auto player = model->AddComponent<ClipPlayer>();
    player->clips = {Resources::Require<AnimationClip>(fmt::format("{}#{}", Walker, clipName))};
    player->Play(clipName);

    const Vec2Int size = baked.positions->Size();
    const unsigned vertexCount = SkinOf(*model)->GetMesh()->VertexCount();
    // A row is as wide as the vertex count rounded up to a power of two: 1000 vertices would take
    // 1024 texels.
    ASSERT_EQ(size.x, std::bit_ceil(vertexCount));
    const auto positions = baked.positions->ReadValues();
    const auto normals = baked.normals->ReadValues();
    const auto tangents = baked.tangents->ReadValues();

    const auto mesh = Asset::Create<Mesh>();
    float worst = 0;
    for (int frame = 0; frame < size.y; ++frame) {
        // Row 8 of 32 stands for a quarter of the clip. The last row lies one step before the end,
        // so the end pose itself is not sampled.
        player->Sample(player->clips[0]->Length() * frame / size.y);
        SkinOf(*model)->BakeMesh(*mesh);
        const MeshData& posed = mesh->Data();
        for (unsigned vertex = 0; vertex < vertexCount; ++vertex) {
            // One row for each frame, one column for each vertex.
            const int texel = frame * size.x + vertex;
            // Keeps the largest deviation over all three textures. The fourth component is
            // expected to be 1 everywhere, so the tangent's own is dropped before comparing.
            worst = std::max({worst, glm::distance(positions[texel], Vec4(posed.positions[vertex], 1)),
                              glm::distance(normals[texel], Vec4(posed.normals[vertex], 1)),
                              glm::distance(tangents[texel], Vec4(Vec3(posed.tangents[vertex]), 1))});
        }
    }
    // Between 2 and 4 half floats lie 1/512 apart, about 0.002, so rounding errors for a character
    // of that size stay below this limit.
    constexpr float HalfFloatError = 0.003f;
    EXPECT_LT(worst, HalfFloatError);
    // Compares vertex 0 in the first and the middle row; without this, a clip that stands still
    // would pass the test too.
    EXPECT_GT(glm::distance(positions[0], positions[size.y / 2 * size.x]), HalfFloatError) << "the clip should move";
    // The texel after the last vertex is padding and stays zero. This needs a vertex count that is
    // not itself a power of two, or the index would fall into the next row.
    EXPECT_EQ(positions[vertexCount], Vec4(0));
}

TEST(TextureBaker, BakesEachClipOfAClipPlayerInOneFrame)
{
    TestScreen screen;
    const auto walker = SpawnWalker(R"(
        "Transform": {"position": [5, 0, 2], "rotation": [0, 40, 0]},
        "ClipPlayer": {"clips": ["Models/Characters/Walker#Walk", "Models/Characters/Walker#Death"]},
        "AnimationTextureBaker": {"infoTexGen": "Shaders/VertexAnimation"})");
    screen.Render();

    const auto& baked = walker->GetComponent<TextureBaker>()->Baked();
    ASSERT_EQ(baked.size(), 2);
    ExpectTexturesMatchTheMesh(baked[0], "Walk");
    ExpectTexturesMatchTheMesh(baked[1], "Death");
}

TEST(TextureBaker, BakesEachClipOfAnAnimatorsFirstLayerWhateverItsStateIsCalled)
{
    TestScreen screen({16, 16});
    const auto walker = SpawnWalker(R"(
        "AnimatorTextureBaker": {"infoTexGen": "Shaders/VertexAnimation"},
        "Animator": {"controller": {"type": "AnimatorStateMachine", "layers": [
            {"states": [{"name": "Attack", "clip": "Models/Characters/Walker#Attack"},
                        {"name": "Moving", "clip": "Models/Characters/Walker#Walk",
                         "transitions": [{"to": "Attack", "exitTime": 0.5}]}]},
            {"states": [{"name": "Calm"}, {"name": "Hit", "clip": "Models/Characters/Walker#Hit"}]}]}})");
    // Only the first layer is baked, so the clip in the second one is reported instead.
    ExpectLog("does not bake \"Hit\"", LogType::Warning);

    const auto& baked = walker->GetComponent<TextureBaker>()->Baked();
    // The reference follows the baker's own list, which fills while frames run.
    RunUntil([&] { return baked.size() == 2; });
    ExpectTexturesMatchTheMesh(baked.at(0), "Attack");
    ExpectTexturesMatchTheMesh(baked.at(1), "Walk");
}

TEST(TextureBaker, TheRowsAreAPowerOfTwoAndAtLeastOne)
{
    TestScreen screen;
    // The row count steps from 16 to 32 between 0.84 and 1 second, and even a clip of 0.01 seconds
    // gets one row rather than none.
    for (const auto& [seconds, rows] : {std::pair{1.0f, 32}, {0.7f, 16}, {0.84f, 16}, {0.01f, 1}}) {
        const auto walker = SpawnWalker(fmt::format(R"(
            "ClipPlayer": {{"clips": [{{"type": "AnimationClip", "name": "Still", "length": {}}}]}},
            "AnimationTextureBaker": {{"infoTexGen": "Shaders/VertexAnimation"}})",
                                                    seconds));
        screen.Render();
        EXPECT_EQ(walker->GetComponent<TextureBaker>()->Baked().at(0).normals->Size().y, rows) << seconds << " s";
    }
}

TEST(ArtTools, EachSaysWhatItLacks)
{
    // Each case supplies just enough to get past the earlier checks and be stopped by the one it
    // names.
    const std::pair<std::string, std::string> cases[] = {
        {R"("AnimationTextureBaker": {})", "without a ClipPlayer"},
        {R"("AnimatorTextureBaker": {}, "Animator": {})", "without an Animator that has a controller"},
        {R"("AnimationTextureBaker": {}, "ClipPlayer": {"clips": ["Models/Characters/Walker#Walk"]})",
         "without its infoTexGen"},
        {R"("AnimationTextureBaker": {"infoTexGen": "Shaders/VertexAnimation"},
            "ClipPlayer": {"clips": ["Models/Characters/Walker#Walk"]})",
         "a skinned mesh"},
        {R"("ExtractSkinnedMeshToScene": {})", "Aucun SkinnedMeshRenderer n'a été assigné."}};
    for (const auto& [components, error] : cases) {
        ExpectLog(error);
        Spawn(fmt::format(R"({{"components": {{{}}}}})", components));
        RunFrames();
    }
}

TEST(ExtractSkinnedMeshToScene, PutsACopyOnTheSameBonesAtTheRootWithTheAnimatorsController)
{
    // The first string continues the component list after the Transform, hence its leading comma;
    // the second is the warning expected, or empty for none.
    const std::pair<std::string, std::string> cases[] = {
        {R"(, "Animator": {"controller": "Animation/Mob"})", ""},
        {R"(, "Animator": {})", "Le contrôleur d'animation de l'Animator est null."},
        {"", "Aucun Animator trouvé sur l'objet initial."}};
    for (const auto& [animator, warning] : cases) {
        const auto walker = SpawnWalker(R"("Transform": {"position": [3, 0, 1], "rotation": [0, 90, 0]})" + animator);
        const auto source = SkinOf(*walker);
        // The renderer is assigned before the first frame runs, as that is when the copy is made.
        walker->AddComponent<ExtractSkinnedMeshToScene>()->skinnedMeshRenderer = source;
        if (!warning.empty())
            ExpectLog(warning, LogType::Warning);
        RunFrames();

        // Walkers from earlier passes are still in the scene, so the newest renderer is taken from
        // the end of the list.
        const auto copy = FindComponents<SkinnedMeshRenderer>().back();
        EXPECT_FALSE(source->GetSceneObject().IsActiveSelf());
        EXPECT_EQ(copy->Name(), source->Name());
        EXPECT_FALSE(copy->GetTransform().Parent());
        // The copy has no parent but keeps its place in the world: a turn of 90 degrees about the
        // y axis takes forward from (0, 0, 1) to (1, 0, 0), and adding the position (3, 0, 1)
        // gives (4, 0, 1).
        EXPECT_THAT(copy->GetTransform().TransformPoint(Axis::Forward), IsNear(Vec3(4, 0, 1)));
        EXPECT_EQ(copy->GetMesh(), source->GetMesh());
        EXPECT_EQ(copy->Materials(), source->Materials());
        EXPECT_EQ(copy->Bones(), source->Bones());
        if (warning.empty()) {
            EXPECT_EQ(copy->GetComponent<Animator>()->CurrentState(), "Waiting");
        }
    }
}

TEST(SkinnedMeshUpdater, KeepsItsOwnBonesInTheNewMeshsOrder)
{
    const auto bone = [](const char* name) { return Ref<Transform>(SceneObject::Create(name)->GetTransform()); };
    const auto head = bone("Head");
    const auto hips = bone("Hips");
    const auto renderer = Spawn<SkinnedMeshRenderer>();
    // Holds an empty slot and a second "Head" on purpose: the empty one has to be passed over, and
    // the first bone of a name wins.
    renderer->SetBones({nullptr, head, hips, bone("Head")});
    const auto model = Spawn<SkinnedMeshRenderer>();
    model->SetBones({bone("Hips"), bone("Tail"), bone("Head")});

    SkinnedMeshUpdater::SetMeshWithBones(*renderer, {Mesh::Cube(), model});

    // Bones are matched by name. The model's order Hips, Tail, Head gives the renderer's own hips,
    // an empty slot for the unknown Tail, and its own first head.
    EXPECT_EQ(renderer->GetMesh(), Mesh::Cube());
    EXPECT_THAT(renderer->Bones(), testing::ElementsAre(hips, Ref<Transform>(), head));
}

TEST(BoneTest, KeepsTheFirstMatrixIntoTheBoneAndFollowsThePresentOne)
{
    const auto test = Spawn(R"({"components": {"Transform": {"position": [9, 9, 9]}, "BoneTest": {"bone": "./Bone"}},
        "children": [{"name": "Bone", "components": {"Transform": {"position": [0, 1, 0]}}}]})")
                          ->GetComponent<BoneTest>();
    // These frames fix bindPose while the bone is still at (0, 1, 0); moving it earlier would
    // change the first matrix.
    RunFrames();
    test->bone->SetLocalPosition({2, 0, 0});
    RunFrames();

    // Column 3 of the matrix is its translation. A bone at (0, 1, 0) gives (0, -1, 0) and, once
    // moved to (2, 0, 0), gives (-2, 0, 0) in pose alone. The object's own position of (9, 9, 9)
    // cancels out.
    EXPECT_THAT(Vec3(test->bindPose[3]), IsNear(Vec3(0, -1, 0)));
    EXPECT_THAT(Vec3(test->pose[3]), IsNear(Vec3(-2, 0, 0)));
}

} // namespace

/*
 * Covers adding and clearing scenes by their short names, and the stored random seeds. Scene
 * loading runs over frames, so the test waits on the events before it looks at the results.
 */
#include "_Game/Boot/SceneLoader.h"
#include "_Game/Boot/Seed.h"
#include "support/Test.h"

namespace {

TEST(SceneLoader, AddsListedScenesWhoseCallbacksShareTheFirstArrival)
{
    WriteContent("Scenes.asset.json", R"({"type": "SceneList", "scenes": ["Maps/Cave", "Maps/Wood"]})");
    for (const std::string name : {"Maps/Cave", "Maps/Wood", "Unlisted"})
        WriteContent(name + ".scene.json", R"({"objects": []})");
    std::vector<std::string> heard;
    const auto hear = [&](Ref<Scene> scene) { heard.push_back(scene->Name()); };

    // Its file exists, but only scenes in the list are accepted.
    EXPECT_FALSE(SceneLoader::Add("Unlisted", hear));
    EXPECT_TRUE(SceneLoader::Add("Cave", hear));
    EXPECT_TRUE(SceneLoader::Add("Wood", hear));
    RunUntil([] { return SceneLoader::Loaded.Count() == 2; });
    // Both callbacks wait for whichever scene arrives first, and Wood's arrival calls neither
    // again.
    EXPECT_THAT(heard, testing::ElementsAre("Cave", "Cave"));

    SceneLoader::Clear();
    RunUntil([] { return SceneLoader::Unloaded.Count() == 2; });
    EXPECT_TRUE(SceneLoader::GetScenes().empty());
    EXPECT_FALSE(Scenes::Find("Wood"));
}

TEST(Seed, RepeatsWhatItStoresAndDrawsAfreshBeyondThat)
{
    const auto seed = Asset::Create<Seed>();
    seed->Add(3);
    EXPECT_EQ(seed->Get(2), seed->Seeds.back());
    // Index 3 lies past the three stored values, so the two calls draw separately.
    EXPECT_NE(seed->Get(3), seed->Get(3));
}

} // namespace

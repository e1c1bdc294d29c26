/*
 * Takes scenes and a template through LoaderManager, from preloading to unloading, one at a time
 * and in batches. The fixture writes the content; Data() and its two short forms write an asset
 * and read it back, and Load() runs frames until the finish callback has come, while starts and
 * progress are recorded on the fixture. Tests then compare the data that the manager lists with
 * the Content components that exist, so a load that is left behind or made twice shows up.
 */
#include "Engine/Core/System/Application.h"
#include "PlinkardTools/LoaderManager/LoaderManager.h"
#include "PlinkardTools/LoaderManager/MultipleScenes.h"
#include "PlinkardTools/LoaderManager/SceneData.h"
#include "PlinkardTools/LoaderManager/TemplateData.h"
#include "support/Test.h"

#include <algorithm>

using namespace PlinkardTools::LoaderManager;
using testing::ElementsAre;

namespace {

class Loader : public testing::Test {
protected:
    Loader()
    {
        WriteContent("Scenes.asset.json", R"({"type": "SceneList", "scenes": ["Cave", "Wood"]})");
        // Unlisted gets a scene file but no place in the scene list, so it has no build index and
        // is loaded through its addressable reference.
        for (const std::string name : {"Cave", "Wood", "Unlisted"}) {
            // The content is a child of the second root object, so looking at the roots alone
            // would not find it.
            WriteContent(name + ".scene.json",
                         R"({"objects": [{"name": "Sky"}, {"name": "Root", "children": [{"name": ")" + name +
                             R"(", "components": {"SceneContent": {}}}]}]})");
        }
        WriteContent("Hut.template.json", R"({"components": {"TemplateContent": {}}})");
    }

    static Ref<ContentData> Data(const std::string& name, std::string_view type, std::string_view fields)
    {
        WriteContent("Data/" + name + ".asset.json", fmt::format(R"({{"type": "{}", {}}})", type, fields));
        return Resources::Require<ContentData>("Data/" + name);
    }

    // more goes in front of the last field, so it must be empty or end with a comma.
    static Ref<ContentData> Listed(const std::string& name, int index, std::string_view more = "")
    {
        return Data(name, "SceneData", fmt::format(R"({} "_sceneReference": {{"sceneBuildIndex": {}}})", more, index));
    }

    static Ref<ContentData> Addressable(const std::string& name)
    {
        return Data(name, "SceneData",
                    fmt::format(R"("_contentIsAddressable": true, "_sceneAdressableReference": "{}")", name));
    }

    /// Loads to the end, and gives the asset that the finish callback got.
    Ref<ContentData> Load(Ref<ContentData> data)
    {
        Ref<ContentData> loaded;
        manager->Load(
            data, [this] { ++starts; }, [this](float value) { progress.push_back(value); },
            [&](ContentData& finished) { loaded = finished; });
        // The finish callback writes to a local variable of this function, so returning before it
        // has run would leave it with a dangling reference.
        RunUntil([&] { return bool(loaded); });
        return loaded;
    }

    // Inactive objects are included because content loaded with _autoActiveWhenLoaded set to false
    // stays switched off.
    static std::ptrdiff_t LoadedCount() { return std::ssize(FindComponents<Content>(Inactive::Include)); }

    Ref<LoaderManager> manager = Spawn<LoaderManager>();
    int starts = 0;
    std::vector<float> progress;
};

TEST_F(Loader, ASceneReportsRisingProgressAndThenHandsOverItsContent)
{
    const auto cave = Listed("Cave", 0, R"("_shouldBeActiveScene": true, "_autoActiveWhenLoaded": false,)");
    const auto copy = Load(cave);

    // With one report per frame, the number of reports times the frame time is how long the
    // loading took. It must exceed the minimum, however quickly the scene itself is there.
    EXPECT_GT(std::ssize(progress) * FrameTime, SceneData::MIN_LOADING_DURATION);
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_EQ(progress.back(), 1);
    // The callback receives a copy that is tied to its content, not the asset that was passed in.
    EXPECT_NE(copy, cave);
    EXPECT_EQ(copy->Name(), "Cave");
    EXPECT_EQ(copy->GetContent()->GetContentData(), copy);
    EXPECT_FALSE(copy->GetContent()->GetSceneObject().IsActiveSelf());
    // Content that is switched off still becomes the active content.
    EXPECT_EQ(manager->ActiveContent, copy->GetContent());
    EXPECT_EQ(manager->ActiveContentData, copy);
    EXPECT_EQ(Scenes::Active().Name(), "Cave");
}

TEST_F(Loader, TheModeDecidesWhatASecondLoadOfTheSameIdDoes)
{
    const auto withMode = [](const std::string& mode) {
        // The mode also serves as the name of the asset, so the assets differ while all share the
        // id cave.
        return Listed(mode, 0, R"("_useCustomID": true, "_id": "cave", "_unloadMode": ")" + mode + "\",");
    };
    const auto first = Load(withMode("AlwaysUnloadBefore"));

    ExpectLog("Found existing content cave and IgnoreIfAlreadyLoaded", LogType::Log);
    // The ignored load still finishes, with the data that is already there, but its start callback
    // is not called, so starts stays at 1.
    EXPECT_EQ(Load(withMode("IgnoreIfAlreadyLoaded")), first);
    EXPECT_EQ(starts, 1);

    const auto second = Load(withMode("AlwaysUnloadBefore"));
    // The reference is empty because the first copy was destroyed to make room for the second.
    EXPECT_FALSE(first);
    EXPECT_EQ(LoadedCount(), 1);

    const auto multiple = withMode("AllowMultipleInstance");
    // This mode hands back the asset itself instead of a copy. Its content exists beside the other
    // one, but the manager does not list it.
    EXPECT_EQ(Load(multiple), multiple);
    EXPECT_EQ(LoadedCount(), 2);
    EXPECT_THAT(manager->GetAllLoadedContentData(), ElementsAre(second));
}

TEST_F(Loader, ASceneUnloadedThroughItsAssetCanBeLoadedAgainAtOnce)
{
    const auto cave = Listed("Cave", 0);
    Ref<Content> content = Load(cave)->GetContent();
    for (int round = 0; round < 3; ++round) {
        // Unloads through the original asset, although the content belongs to the copy that Load()
        // returned. No frame runs before the next load of the same scene.
        cave->UnloadContent();
        const Ref<Content> previous = std::exchange(content, Load(cave)->GetContent());
        EXPECT_FALSE(previous);
        EXPECT_TRUE(content);
        EXPECT_EQ(LoadedCount(), 1);
    }
}

TEST_F(Loader, UnloadingEverythingTakesTemplatesAndScenesStillOnTheirWay)
{
    const auto hut = Load(Data("Hut", "TemplateData", R"("_templateRef": "Hut")"));
    EXPECT_EQ(hut->GetContent()->Name(), "Hut");
    EXPECT_EQ(hut->GetContent()->GetTransform().Parent(), manager->TemplatesTransform());
    EXPECT_EQ(manager->ActiveContentData, hut);
    // Wood is still on its way when everything is unloaded, so its finish callback must never
    // come.
    manager->Load(Listed("Wood", 1), {}, {}, [](ContentData&) { ADD_FAILURE() << "It was unloaded first"; });
    EXPECT_THAT(manager->GetAllLoadedContentData(&TypeOf<TemplateData>()), ElementsAre(hut));

    int ends = 0;
    manager->UnloadAllLevels([&] { ++ends; });
    // Gives the abandoned load enough time to finish, in case it were still going to.
    RunSeconds(2);

    EXPECT_EQ(ends, 1);
    EXPECT_EQ(LoadedCount(), 0);
    std::string id;
    // Cave is not loaded, yet the callback comes within the call and receives its id, which is the
    // asset name when no custom one is set.
    manager->Unload(Listed("Cave", 0), [&](const std::string& unloaded) { id = unloaded; });
    EXPECT_EQ(id, "Cave");
}

TEST_F(Loader, AnAddressableSceneIsPreloadedLoadedAndUnloaded)
{
    const auto data = Addressable("Unlisted");
    bool isPreloaded = false;
    manager->Preload(data, {}, {}, [&](ContentData&) { isPreloaded = true; });
    RunUntil([&] { return isPreloaded; });
    // Preloading only prepares the scene; no content exists until the load.
    EXPECT_EQ(LoadedCount(), 0);

    EXPECT_TRUE(Load(data)->GetContent()->IsActivated());
    manager->Unload(data);
    RunUntil([&] { return !manager->IsContentLoaded(*data); });
    EXPECT_EQ(LoadedCount(), 0);

    ExpectLog("Unload Unlisted failed, _addressableAsyncLoadOperation isn't valid");
    // The data was unloaded above, so this second attempt is logged and does not call back.
    data->UnloadContent([](const std::string&) { ADD_FAILURE(); });
}

TEST_F(Loader, FailuresAreLoggedOnlyAPreloadStillFinishesAndALoadThatCannotEndsTheGame)
{
    int finishes = 0;
    const auto count = [&](ContentData&) { ++finishes; };
    ExpectLog("Content data is null");
    manager->Load({}, {}, {}, count);
    ExpectLog("There is no scene with build index 7");
    // Only the indices 0 and 1 are listed, so this load cannot succeed.
    manager->Load(Listed("Nowhere", 7), {}, {}, count);
    RunSeconds(2);
    EXPECT_EQ(finishes, 0);
    // The load that cannot work requests the end of the program and records the asset, the name
    // and the reason.
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_EQ(Application::Failure(),
              "Data/Nowhere.asset.json: Nowhere cannot be loaded: There is no scene with build index 7");

    ExpectLog("Lost");
    ExpectLog("Preload Lost failed");
    manager->Preload(Addressable("Lost"), {}, {}, count);
    RunFrames(3);
    // Unlike the two loads, the failed preload calls its finish callback, so whoever waits for it
    // can go on.
    EXPECT_EQ(finishes, 1);
}

TEST_F(Loader, AnOrderedBatchReportsEveryStepOverTheWholeList)
{
    const std::vector contents{Listed("Cave", 0), Listed("Wood", 1)};
    MultipleSceneLoad load(contents);
    // Declared out here because the unloading goes on after the callback that starts it has
    // returned.
    MultipleSceneUnload unload(contents);
    bool isDone = false;
    load.LoadInOrder([&](float value) { progress.push_back(value); },
                     [&] {
                         EXPECT_EQ(LoadedCount(), 2);
                         unload.UnloadInOrder([&] { isDone = true; });
                     });
    ExpectLog("Cant process loading, this instance is already loading scenes");
    // The ordered load is still running, so this second one is refused and its end callback must
    // not come.
    load.LoadInParallel({}, [] { ADD_FAILURE(); });
    RunUntil([&] { return isDone; });

    EXPECT_TRUE(std::ranges::is_sorted(progress));
    // The two scenes share the range: the first covers 0 to 0.5 and the second 0.5 to 1.
    EXPECT_THAT(progress, testing::IsSupersetOf({0.0f, 0.5f, 1.0f}));
    EXPECT_EQ(LoadedCount(), 0);
}

TEST_F(Loader, ScenesLoadedInParallelEachGetTheirOwnContent)
{
    const std::vector contents{Listed("Cave", 0), Listed("Wood", 1), Addressable("Unlisted")};
    int ends = 0;
    MultipleSceneLoad load(contents);
    load.LoadInParallel({}, [&] { ++ends; });
    // The end callback belongs to the batch as a whole, so three scenes raise ends by 1.
    RunUntil([&] { return ends == 1; });
    for (const auto& copy : manager->GetAllLoadedContentData())
        EXPECT_EQ(copy->GetContent()->Name(), copy->Name());

    MultipleSceneUnload unload(contents);
    unload.UnloadInParallel([&] { ++ends; });
    RunUntil([&] { return ends == 2; });
    EXPECT_EQ(LoadedCount(), 0);

    MultipleSceneLoad empty({});
    // An empty list finishes within the call, so no frames are needed. The second load starts
    // inside the end callback of the first, so the batch must already count as idle by then.
    empty.LoadInParallel({}, [&] { empty.LoadInOrder({}, [&] { ++ends; }); });
    EXPECT_EQ(ends, 3);
}

} // namespace

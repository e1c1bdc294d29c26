/*
 * Tries out the singleton, coroutine and prototype helpers on tiny types registered here. The
 * singleton tests load scenes to see which instance survives and which are created at start-up.
 * The coroutine tests append words to a string as actions fall due, and the prototype test passes
 * rows of a list through cloning and pooling.
 */
#include "Engine/UI/RectTransform.h"
#include "PlinkardTools/Core/DesignPatterns/CoroutineService.h"
#include "PlinkardTools/Core/DesignPatterns/Prototype.h"
#include "PlinkardTools/Core/DesignPatterns/Singleton.h"
#include "PlinkardTools/Core/DesignPatterns/SingletonAutoInitialize.h"
#include "PlinkardTools/Core/DesignPatterns/SingletonScriptableObject.h"
#include "support/Test.h"

using namespace PlinkardTools::Core::DesignPatterns;

namespace {

class Lighthouse final : public Singleton<Lighthouse> {
public:
    // Static, so the count can still be read once the instance is gone.
    static inline int farewells = 0;

private:
    void OnUninstantiate() override { ++farewells; }
};
REGISTER_TYPE(Lighthouse);

// No test spawns one; start-up alone has to create it.
class Tide final : public SingletonAutoInitialize<Tide> {};
REGISTER_TYPE(Tide);

class TideTable final : public SingletonScriptableObject<TideTable> {
public:
    static void Describe(TypeBuilder<TideTable>& type)
    {
        type.Base<SingletonScriptableObject>();
        // Names the content that the instance is loaded from, here Tides.asset.json.
        type.With(SingletonScriptableObjectAttribute("Tides"));
    }
};
REGISTER_TYPE(TideTable);

class ListRow final : public Prototype<ListRow> {
public:
    int uses = 0;

private:
    // Runs for a fresh copy and for one taken back from the pool, so uses counts both.
    void OnClone() override { ++uses; }
    void OnUnclone() override {}
};
REGISTER_TYPE(ListRow);

TEST(Singleton, TheFirstOutlivesSceneLoadsAndLaterOnesUntilItIsDestroyed)
{
    WriteContent("Coast.scene.json", R"({"objects": [{"name": "Light", "components": {"Lighthouse": {}}}]})");
    Scenes::Load("Coast");
    const auto first = Lighthouse::Instance();
    Scenes::Load("Coast");
    // The second load brought another Lighthouse; this gives its removal time to finish.
    // Discarding a duplicate is not a farewell, so the count stays 0.
    RunFrames();
    EXPECT_THAT(FindComponents<Lighthouse>(), testing::ElementsAre(first));
    EXPECT_EQ(Lighthouse::farewells, 0);

    Lighthouse::Uninstantiate(true);
    RunFrames();
    EXPECT_FALSE(Lighthouse::Instance());
    EXPECT_EQ(Lighthouse::farewells, 1);

    const auto next = Spawn<Lighthouse>();
    EXPECT_EQ(Lighthouse::Instance(), next);
}

TEST(Singleton, StartUpCreatesTheAutomaticOnesAndLoadsTheSettings)
{
    WriteContent("Tides.asset.json", R"({"type": "TideTable"})");
    WriteContent("Coast.scene.json", R"({"objects": []})");
    FrameLoop::Start("Coast");
    RunFrames();
    EXPECT_EQ(Tide::Instance()->Name(), TypeOf<Tide>().fullName);
    EXPECT_EQ(TideTable::Instance()->Name(), "Tides");
}

TEST(CoroutineService, RunsActionsWhenTheyAreDue)
{
    std::string ran;
    bool isReady = false;
    // The condition already holds, so the action runs within this call.
    CoroutineService::WaitForAndExecute([] { return true; }, [&] { ran += "now "; });
    // With the extra 1, this action has not run after 0.4 seconds although its condition holds by
    // then. It comes after the half-second delay.
    CoroutineService::WaitForAndExecute([&] { return isReady; }, [&] { ran += "ready "; }, 1);
    CoroutineService::DelayOneFrame([&] { ran += "frame "; });
    CoroutineService::Delay(0.5f, [&] { ran += "delay "; });
    CoroutineService::Stop(CoroutineService::Delay(0.1f, [&] { ran += "stopped "; }));
    EXPECT_EQ(ran, "now ");

    isReady = true;
    RunSeconds(0.4f);
    EXPECT_EQ(ran, "now frame ");
    RunSeconds(0.7f);
    EXPECT_EQ(ran, "now frame delay ready ");
}

TEST(CoroutineService, ANewRunnerServesOnceTheOldOneIsDestroyed)
{
    std::string ran;
    CoroutineService::Delay(0.2f, [&] { ran += "old"; });
    // Actions still waiting on the old runner are dropped with it, and the next call gets a new
    // runner.
    CoroutineService::DestroyInstance();
    CoroutineService::Delay(0.2f, [&] { ran += "new"; });
    RunSeconds(0.5f);
    EXPECT_EQ(ran, "new");
}

TEST(Prototype, ClonesTakeTheirMakersPlaceAndReturnToTheOriginalsPool)
{
    const auto list = Spawn(R"({"components": {"RectTransform": {}}, "children": [{"name": "Row",
        "components": {"RectTransform": {"anchors": "TopLeft", "size": [80, 20]}, "ListRow": {}}}]})");
    const auto original = list->GetComponentInChildren<ListRow>();
    const auto clone = original->Clone();
    // Changed before the second cloning, to show that a clone copies its maker and not the
    // original, which is still 80 by 20.
    RectTransform::Of(*clone).SetSizeDelta({40, 10});
    const auto grandchild = clone->Clone();
    RunFrames();

    // The original is missing from the active rows: it serves as a hidden template.
    EXPECT_THAT(list->GetComponentsInChildren<ListRow>(), testing::ElementsAre(clone, grandchild));
    EXPECT_THAT(RectTransform::Of(*grandchild).Size(), IsNear(Vec2(40, 10)));
    EXPECT_THAT(RectTransform::Of(*grandchild).AnchorMin(), IsNear(Vec2(0, 1)));

    clone->Unclone();
    grandchild->Unclone();
    // A second return must do nothing, or the row would be pooled twice and could be handed to two
    // users.
    grandchild->Unclone();
    // The row returned last is the first to be reused.
    EXPECT_EQ(original->Clone(), grandchild);
    EXPECT_EQ(grandchild->uses, 2);

    Destroy(original->GetSceneObject());
    RunFrames(2);
    // A pooled row goes with its original, while one in use lives on.
    EXPECT_FALSE(clone);
    EXPECT_TRUE(grandchild);
}

} // namespace

/*
 * Runs single boot steps inside a game that has already booted into the hub. Each step is wrapped
 * in a sequence of its own, and the story turns into a full stop once that sequence ends. An empty
 * story therefore means that the step is still at work or has halted the sequence. The tests
 * compare what has happened straight after the start with what holds at the end.
 */
#include "../support/TestGame.h"

#include "PlinkardTools/Framework/Boot/SceneLoadingScreen.h"
#include "PlinkardTools/Framework/FrameworkSequence.h"
#include "PlinkardTools/LoaderManager/LoaderManager.h"
#include "PlinkardTools/LoaderManager/SceneData.h"
#include "PlinkardTools/MenuManager/Curtain/Transitioner.h"
#include "_Game/Boot/Handlers/SceneHandlers.h"
#include "_Game/Boot/Handlers/StartHandlers.h"
#include "_Game/Menus/HubMenu.h"

using PlinkardFramework::FrameworkSequence;
using PlinkardFramework::SceneLoadingScreen;
using PlinkardTools::LoaderManager::LoaderManager;
using PlinkardTools::Menus::Transitions::Transitioner;

namespace {

struct BootHandlers : TestGame {
    void BootIntoHub()
    {
        WriteVeteranSave();
        Boot();
    }

    /// Starts a sequence of that one step, whose end is written down as a full stop.
    void Start(FrameworkSequence::Handler step)
    {
        // Cleared first, so that a full stop can only come from the sequence started here.
        story.clear();
        const auto sequence = std::make_shared<FrameworkSequence>()->Next(std::move(step));
        sequence->End.Add(&listener, [this] { story += '.'; });
        sequence->Start();
    }

    static bool IsLoadingScreenShown() { return SceneLoadingScreen::Instance()->GetSceneObject().IsActiveSelf(); }

    // The handlers are added under this owner, which belongs to the fixture like the story that
    // they write to.
    Owner listener;
    std::string story;
};

TEST_F(BootHandlers, ASecondAppStartCountsNoSessionAndGoesNoFurther)
{
    BootIntoHub();
    ExpectLog("Do not use twice per session, aborting...");
    // Booting has already run this step once. The second run logs and leaves its sequence without
    // an end, and the saved count stays at 1.
    Start(std::make_shared<AppStartHandler>());
    EXPECT_EQ(story, "");
    EXPECT_THAT(ReadSave("user"), testing::HasSubstr(R"("SessionCount":1,)"));
}

TEST_F(BootHandlers, ATransitionSwitchesTheLoadingScreenOnlyBehindTheClosedCurtain)
{
    using Type = TransitionHandler::TransitionType;
    using Mode = TransitionHandler::LoadingScreenMode;
    struct Case {
        Type type;
        Mode mode;
        // What is seen right after the start, before another frame runs.
        bool isShownAtOnce;
        bool isShownAtEnd;
        int closings;
        int openings;
    };
    BootIntoHub();
    int closings = 0;
    int openings = 0;
    Transitioner::Instance()->OnClosed.Add(&listener, [&] { ++closings; });
    Transitioner::Instance()->OnOpened.Add(&listener, [&] { ++openings; });

    // Each row starts from where the one before has left the curtain.
    for (const Case& row :
         {Case{Type::Close, Mode::Show, false, true, 1, 0}, Case{Type::OpenAndClose, Mode::Hide, false, false, 1, 1},
          Case{Type::Open, Mode::Show, true, true, 0, 1}, Case{Type::CloseAndOpen, Mode::Hide, true, false, 1, 1}}) {
        SCOPED_TRACE(EnumName(row.type));
        closings = openings = 0;
        Start(std::make_shared<TransitionHandler>(row.type, row.mode));
        EXPECT_EQ(IsLoadingScreenShown(), row.isShownAtOnce);
        RunUntil([&] { return story == "."; });
        EXPECT_EQ(IsLoadingScreenShown(), row.isShownAtEnd);
        EXPECT_EQ(closings, row.closings);
        EXPECT_EQ(openings, row.openings);
    }
}

TEST_F(BootHandlers, UnloadingALevelTakesOnlyTheFirstLoadedSceneOfTheMainSequence)
{
    // The side scene becomes the only entry of the level sequence. All of this is written before
    // the boot, so that the game starts with these settings.
    WriteContent("Side.scene.json", R"({"objects": [{"name": "Side", "components": {"SceneContent": {}}}]})");
    WriteContent("SideScene.asset.json",
                 R"({"type": "SceneData", "_contentIsAddressable": true, "_sceneAdressableReference": "Side"})");
    WriteContent("PlinkardFrameworkSettings.asset.json", R"({"type": "FrameworkSettings", "_modules": [
        {"type": "BootstrapperSettings"}, {"type": "AnalyticsSettings"},
        {"type": "SceneSettings", "_levelSequences": [
            {"_levelSequence": {"type": "LevelSequenceByLoop", "_levelsData": ["SideScene"]}}]}]})");
    BootIntoHub();
    Start(std::make_shared<SceneLoaderHandler>(Resources::Require<SceneData>("SideScene")));
    RunUntil([&] { return story == "."; });
    ASSERT_TRUE(SceneObject::Find("Side"));

    Start(std::make_shared<UnloadLevelHandler>());
    // The hub menu is hidden at once, whereas unloading the scene takes frames, so the story is
    // still empty here.
    EXPECT_FALSE(Menus::HubMenu::Instance()->IsShownOrAlmost());
    EXPECT_EQ(story, "");
    RunUntil([&] { return story == "."; });
    EXPECT_FALSE(SceneObject::Find("Side"));

    // With no scene of the sequence left, the step ends within the call and leaves the hub loaded.
    Start(std::make_shared<UnloadLevelHandler>());
    EXPECT_EQ(story, ".");
    EXPECT_EQ(LoaderManager::Instance()->GetAllLoadedContentData().size(), 1u) << "the hub stays";
}

} // namespace

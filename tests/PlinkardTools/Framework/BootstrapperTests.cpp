/*
 * Boots a small made-up game and checks the order and the conditions of its start. The fixture
 * writes scenes, settings and a template as content and gives Bootstrapper two callbacks: one
 * loads the save, the other builds a sequence whose single step loads the hub scene behind the
 * loading screen. StartGame() brings up the first scene; the sequence then starts, after the
 * splash if there is one, and its end is counted in ends. The remaining tests remove or vary a
 * piece and check what is refused or left out.
 */
#include "Engine/Core/System/Application.h"
#include "Engine/Core/System/Files.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Events/EventSystem.h"
#include "Engine/UI/UIImage.h"
#include "PlinkardTools/Core/Save/ScriptableSaveData.h"
#include "PlinkardTools/Framework/Boot/Bootstrapper.h"
#include "PlinkardTools/Framework/Boot/SceneLoadingScreen.h"
#include "PlinkardTools/Framework/Boot/SplashScreen.h"
#include "PlinkardTools/Framework/Settings/FrameworkSettings.h"
#include "PlinkardTools/LoaderManager/LoaderManager.h"
#include "support/Test.h"

#include <fmt/ranges.h>

using namespace PlinkardFramework;
using namespace PlinkardTools::Core::Save;
using PlinkardTools::LoaderManager::LoaderManager;

namespace {

// Passes Continue() as the finish callback of the load, so the sequence stays in this step until
// the hub is there.
class LoadHubStep final : public FrameworkHandler {
    void Execute() override
    {
        SceneLoadingScreen::Instance()->Show();
        LoaderManager::SLoad(FrameworkSettings::GetSceneSettings()->GetSceneData("hub"), {},
                             Bind(SceneLoadingScreen::Instance().Get(), &SceneLoadingScreen::UpdateProgress),
                             Bind(this, &LoadHubStep::Continue));
    }
};

/// Stands for a game's manager, which reads the saves as it starts.
class EagerManager final : public PlinkardTools::Core::DesignPatterns::Singleton<EagerManager> {
public:
    // -1 means that OnStart() has not run, which a save at its default level of 0 could not be
    // told from otherwise.
    int levelAtStart = -1;

private:
    // Reads the same Progress asset that the load callback of the fixture fills, so the level is
    // right only if that callback ran earlier.
    void OnStart() override { levelAtStart = Resources::Require<ScriptableSaveData>("Progress")->currentLevel; }
};
REGISTER_TYPE(EagerManager);

class Boot : public testing::Test {
protected:
    Boot()
    {
        // The position in this list is the build index: Hub is second, hence the sceneBuildIndex
        // of 1 in the settings.
        WriteContent("Scenes.asset.json", R"({"type": "SceneList", "scenes": ["First", "Hub"]})");
        WriteContent("Hub.scene.json", R"({"objects": [{"name": "Hub", "components": {"SceneContent": {}}}]})");
        WriteContent("Progress.asset.json", R"({"type": "ScriptableSaveData"})");
        WriteContent("Tool.template.json", R"({"components": {}})");
        WriteSettings(R"({"type": "BootstrapperSettings", "_modules": [{"_template": "Tool"}]},)");

        // Bootstrapper holds both callbacks itself, not through an object of the test, so they are
        // set for each test; one test empties them again.
        Bootstrapper::SetLoadSystems([] { Resources::Require<SaveData>("Progress")->Load(); });
        Bootstrapper::SetBootSequence([this] {
            const auto sequence = std::make_shared<FrameworkSequence>()->Next(std::make_shared<LoadHubStep>());
            // The callback counts into this fixture, which therefore has to outlive the sequence.
            sequence->End.Add(&Owner::Process(), [this] { ++ends; });
            return sequence;
        });
    }

    // bootModule is pasted in front of the other modules, so it must be empty or end with a comma.
    static void WriteSettings(const std::string& bootModule)
    {
        WriteContent("PlinkardFrameworkSettings.asset.json",
                     R"({"type": "FrameworkSettings", "targetFramerate": "Fps30", "_modules": [)" + bootModule + R"(
            {"type": "AnalyticsSettings"}, {"type": "SceneSettings", "_globalScenes": [
                {"_name": "hub", "_sceneData": {"type": "SceneData", "_sceneReference": {"sceneBuildIndex": 1}}}]}]})");
    }

    static void StartGame(bool withSplash = false)
    {
        // The manager is listed before the bootstrapper, so finding the saved level does not
        // follow merely from the order of the objects.
        WriteContent("First.scene.json", std::string(R"({"objects": [
            {"name": "Manager", "components": {"EagerManager": {}, "LoaderManager": {}}},
            {"name": "Boot", "components": {"Bootstrapper": {}}},
            {"name": "Loading", "components": {"RectTransform": {}, "CanvasGroup": {"alpha": 0}, "UIImage": {},
                                               "SceneLoadingScreen": {"_group": ".", "_progressBar": "."}}},
            {"name": "Splash", "children": [{"name": "Picture", "active": false}],
             "components": {"SplashScreen": {"_splash": "./Picture", "_useForAndroid": )") +
                                             (withSplash ? "true" : "false") + "}}}]}");
        ASSERT_TRUE(FrameLoop::Start(0));
        RunFrames();
    }

    // LastSequence is set while a sequence is under way and empty once it has ended.
    static bool IsSequenceRunning() { return FrameworkSequence::LastSequence != nullptr; }

    int ends = 0;
};

TEST_F(Boot, RunsToTheEndOfTheStartSequenceLoadingASaveAndASceneOnTheWay)
{
    Files::Write(Application::PersistentDataPath() / "mySave.save", R"({"currentLevel":6})");
    StartGame();

    // The hub is still loading after the first frames, so the sequence waits in its only step.
    EXPECT_TRUE(IsSequenceRunning());
    EXPECT_EQ(EagerManager::Instance()->levelAtStart, 6);
    EXPECT_EQ(Application::TargetFrameRate(), 30);
    EXPECT_EQ(Screen::GetSleepMode(), SleepMode::NeverSleep);
    EXPECT_TRUE(EventSystem::Current());
    EXPECT_EQ(SceneObject::Find("Tool(Clone)")->GetScene().Name(), "First");

    RunUntil([&] { return ends == 1; });
    EXPECT_EQ(LoaderManager::Instance()->ActiveContent->Name(), "Hub");
    // The starting scene stays First although the active content is now the hub.
    EXPECT_EQ(Bootstrapper::PlayerContext.StartingScene->Name(), "First");

    const auto screen = SceneLoadingScreen::Instance();
    EXPECT_EQ(screen->GetComponent<CanvasGroup>()->Alpha(), 1);
    // Showing a screen that is already visible keeps its full bar; only a Show() after a Hide()
    // begins again at 0.
    screen->Show();
    EXPECT_EQ(screen->GetComponent<UIImage>()->FillAmount(), 1);
    screen->Hide();
    screen->Show();
    EXPECT_EQ(screen->GetComponent<UIImage>()->FillAmount(), 0);
}

TEST_F(Boot, TheSplashHoldsTheSequenceBackForItsDuration)
{
    StartGame(true);
    // The two runs bracket a duration of one second: after 0.9 the picture is up and no sequence
    // has begun, after 1.1 it is the other way round.
    RunSeconds(0.9f);
    EXPECT_TRUE(SceneObject::Find("Picture"));
    EXPECT_FALSE(IsSequenceRunning());
    RunSeconds(0.2f);
    EXPECT_FALSE(SceneObject::Find("Picture"));
    EXPECT_TRUE(IsSequenceRunning());
}

TEST_F(Boot, ASplashDisposedOfEarlyStillStartsTheSequenceOnce)
{
    StartGame(true);
    SplashScreen::Dispose();
    // The second call meets a splash that is already gone, and the three seconds outlast its
    // normal duration. Neither may start the sequence again, so ends stays at 1.
    SplashScreen::Dispose();
    RunSeconds(3);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(SplashScreen::Instance());
}

TEST_F(Boot, StopsAtTheFirstPieceThatIsMissing)
{
    Bootstrapper::SetBootSequence({});
    ExpectLog("You have not specified any boot sequence, use BootstrapperDefinition script");
    StartGame();

    Bootstrapper::SetLoadSystems({});
    ExpectLog("You have not specified any system loading, use BootstrapperDefinition script");
    // Both callbacks are empty by now, but only the missing system loading is reported, so that
    // check comes first and ends the attempt.
    Bootstrapper::Initialise();

    EXPECT_FALSE(IsSequenceRunning());
    EXPECT_FALSE(Bootstrapper::UnloadModules());
    // Two initialisations have run, yet there must be a single event system.
    EXPECT_EQ(FindComponents<EventSystem>().size(), 1u);

    ExpectLog("Cant find scene item with name Hub, in scene settings");
    // The settings call the scene hub, so this lookup fails on the capital letter alone.
    EXPECT_FALSE(FrameworkSettings::GetSceneSettings()->GetSceneData("Hub"));
    ExpectLog("Cant find main level sequence");
    EXPECT_FALSE(FrameworkSettings::GetSceneSettings()->GetMainLevelSequence());
}

// Each is asked for on every run, by the boot, the scene handlers or the analytics.
TEST_F(Boot, SettingsThatLackAModuleAreRefusedWhereTheyAreRead)
{
    const std::vector<std::string> modules{"BootstrapperSettings", "SceneSettings", "AnalyticsSettings"};
    // Each round writes settings with two of the three modules and expects the error to name the
    // third.
    for (const std::string& lacking : modules) {
        std::vector<std::string> others;
        for (const std::string& module : modules) {
            if (module != lacking)
                others.push_back(fmt::format(R"({{"type": "{}"}})", module));
        }
        WriteContent("Without" + lacking + ".asset.json",
                     fmt::format(R"({{"type": "FrameworkSettings", "_modules": [{}]}})", fmt::join(others, ", ")));
        try {
            Resources::Require<FrameworkSettings>("Without" + lacking);
            // Reached only if the incomplete settings were accepted, since reading them should
            // throw.
            ADD_FAILURE() << "settings without a " << lacking << " were read";
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("_modules holds no " + lacking));
        }
    }
}

TEST_F(Boot, AModuleIsLoadedForAllBuildsOrForASoftLaunch)
{
    int row = 0;
    // SoftLaunch is enough even next to Development, while All counts only when it stands alone.
    // The last row is kept out by _include; the module of the fixture, which sets neither field,
    // is loaded.
    for (const auto& [fields, isLoaded] : {std::pair{R"("_buildTypeActivation": "All")", true},
                                           {R"("_buildTypeActivation": "All|Development")", false},
                                           {R"("_buildTypeActivation": "Development|SoftLaunch")", true},
                                           {R"("_buildTypeActivation": "Launch|UA")", false},
                                           {R"("_include": false)", false}}) {
        // A name of its own makes each row read its own settings.
        const std::string name = fmt::format("Modules{}", row++);
        WriteContent(
            name + ".asset.json",
            fmt::format(R"({{"type": "BootstrapperSettings", "_modules": [{{"_template": "Tool", {}}}]}})", fields));
        Bootstrapper::LoadModules(*Resources::Require<BootstrapperSettings>(name));
        RunFrames();
        // Row 1 expects no clone although row 0 made one, so a later call must leave nothing of an
        // earlier one behind.
        EXPECT_EQ(bool(SceneObject::Find("Tool(Clone)")), isLoaded) << fields;
    }
}

} // namespace

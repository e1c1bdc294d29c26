#include "../support/TestGame.h"

#include "BuildInfo.h"
#include "Engine/Core/System/Application.h"
#include "Engine/Core/System/Files.h"
#include "_Game/Hud/Hub/LevelLibraryLayout.h"
#include "_Game/Menus/HubMenu.h"

#include <regex>

namespace {

namespace fs = std::filesystem;

/// Scenes of the game's own that a bad disk or download has cut short.
class DamagedScenes : public TestGame {
protected:
    static void CutShort(const std::string& scene)
    {
        constexpr std::size_t Kept = 150;
        const std::string path = "Scenes/" + scene + ".scene.json";
        WriteContent(path, Files::Read(fs::path(BuildInfo::SourceFolder) / "content" / path).substr(0, Kept));
        ExpectLog(path + ": parse error");
    }

    /// Runs until the game asks to end, and expects it to end for the scene.
    static void ExpectTheGameToEndNaming(const std::string& scene)
    {
        constexpr float MaxSeconds = 5;
        RunUntil(&Application::IsQuitRequested, MaxSeconds);
        EXPECT_THAT(Application::Failure(), testing::HasSubstr("Scenes/" + scene + ".scene.json: parse error"));
    }

    /// What they hold, but for the time of quitting, which every end of the game stamps on the user's save.
    static std::map<std::string, std::string> Saves()
    {
        const std::regex quitting(R"("LastTimePlayed":\{[^}]*\})");
        std::map<std::string, std::string> saves;
        for (const fs::path& file : fs::directory_iterator(Application::PersistentDataPath())) {
            if (file.extension() == ".save")
                saves[file.filename()] = std::regex_replace(Files::Read(file), quitting, "");
        }
        return saves;
    }
};

/// The scene that the game loads first for that player.
struct FirstScene {
    const char* scene;
    bool isPastTheTutorial;
};

class DamagedFirstScenes : public DamagedScenes, public testing::WithParamInterface<FirstScene> {};

TEST_P(DamagedFirstScenes, EndTheGameAndNameTheScene)
{
    const auto [scene, isPastTheTutorial] = GetParam();
    if (isPastTheTutorial)
        WriteVeteranSave();
    CutShort(scene);
    ASSERT_TRUE(FrameLoop::Start(0));
    ExpectTheGameToEndNaming(scene);
}

INSTANTIATE_TEST_SUITE_P(ForEachPlayer, DamagedFirstScenes,
                         testing::Values(FirstScene{"Hub", true}, FirstScene{"Graveyard", false}),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST_F(DamagedScenes, ALevelCutShortThatIsChosenInTheHubEndsTheGameAndChangesNoSave)
{
    constexpr int ShoreLevel = 2;
    WriteVeteranSave(ShoreLevel);
    CutShort("Shore");
    Boot();
    const auto carousel = Menus::HubMenu::Instance()->GetComponentInChildren<LevelLibraryLayout>();
    ASSERT_EQ(carousel->Index(), ShoreLevel);
    RunSeconds(3);
    const auto before = Saves();

    Tap(ButtonOf(*Menus::HubMenu::Instance(), "Start"));
    ExpectTheGameToEndNaming("Shore");
    FrameLoop::Shutdown();
    EXPECT_EQ(Saves(), before);
}

} // namespace

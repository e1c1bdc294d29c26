/*
 * Starts the game with a boot scene that cannot bring it up, and checks that the watch ends it
 * with a reason. Each case overwrites one content file before the frame loop starts.
 */
#include "../support/TestGame.h"

#include "Engine/Core/System/Application.h"
#include "_Game/Boot/StartWatch.h"

namespace {

struct BareFile {
    const char* name;
    const char* file;
    const char* text;
    const char* reason;
};

class BootsThatStartNothing : public TestGame, public testing::WithParamInterface<BareFile> {};

TEST_P(BootsThatStartNothing, EndTheGameWhenTheirTimeIsUpAndNameTheFile)
{
    const auto [name, file, text, reason] = GetParam();
    WriteVeteranSave();
    WriteContent(file, text);
    ASSERT_TRUE(FrameLoop::Start(0));
    // One second before the limit there must be no failure yet; the two seconds allowed below then
    // span the limit.
    RunSeconds(StartWatch::StartSeconds - 1);
    EXPECT_EQ(Application::Failure(), "");

    ExpectLog(reason);
    RunUntil(&Application::IsQuitRequested, 2);
    EXPECT_EQ(Application::Failure(), reason);
}

// An empty scene holds no GameManager either, yet the reason names the Bootstrapper, so that one
// is looked for first.
INSTANTIATE_TEST_SUITE_P(
    , BootsThatStartNothing,
    testing::Values(BareFile{"NoGameManager", "Boot/GameManager.template.json", R"({"children": []})",
                             "Scenes/Boot.scene.json: neither the hub nor a level had come up 5 s after the start, "
                             "since it holds no GameManager"},
                    BareFile{"NoBootstrapper", "Scenes/Boot.scene.json", "{}",
                             "Scenes/Boot.scene.json: neither the hub nor a level had come up 5 s after the start, "
                             "since it holds no Bootstrapper"}),
    [](const auto& info) { return info.param.name; });

} // namespace

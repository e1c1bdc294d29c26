/*
 * Checks the curtain that covers the screen between menus: what it draws and blocks, when its
 * callbacks run, and how it hides the menus behind it. Pixels are counted on a small rendered
 * screen, while the order of events is read from callbacks that record what they see.
 */
#include "Engine/UI/Events/EventSystem.h"
#include "PlinkardTools/MenuManager/Curtain/Transitioner.h"
#include "PlinkardTools/MenuManager/MenuManager.h"
#include "support/TestScreen.h"

using namespace PlinkardTools::Menus;
using Transitions::Transitioner;

namespace {

bool StopsTouches()
{
    return EventSystem::IsPointerOverUI({5, 5});
}

TEST(Curtain, BothLooksCoverEveryPixelAndOpenByThemselves)
{
    TestScreen screen({90, 210});
    Spawn(R"({ "components": { "Camera": { "background": "#FFFFFF" }, "EventSystem": {} } })");
    const auto countPixels = [&](Color color) {
        screen.Render();
        int count = 0;
        for (int i = 0; i < 90 * 210; ++i)
            count += IsNear(color, 0.02f).Matches(screen.Pixel(i % 90, i / 90));
        return count;
    };

    for (const char* path : {"UI/Curtain", "UI/FadeCurtain"}) {
        SCOPED_TRACE(path);
        Instantiate(Resources::Require<SceneObject>(path));
        EXPECT_EQ(countPixels(*Color::TryParse("#1B1F3B")), 90 * 210);
        EXPECT_TRUE(StopsTouches());
        // Twelve frames of 0.1 seconds give the curtain 1.2 seconds to open, and nothing here asks
        // it to.
        RunFrames(12, 0.1f);
        EXPECT_EQ(countPixels(Color::White), 90 * 210);
        EXPECT_FALSE(StopsTouches());
    }
}

TEST(Curtain, HidesTheMenusLastOfAllWhenItHasClosed)
{
    const auto manager = Spawn(R"({ "template": "UI/MenuManager" })")->GetComponent<MenuManager>();
    manager->RegisterNewMenuPrefab(Resources::Require<SceneObject>("Menus/Gallery"));
    const Ref<Menu> menu = manager->GetMenu("Menu");
    Spawn(
        R"({ "template": "UI/Curtain", "components": { "Transitioner": { "_hideAllMenusOnClosed": true, "_closeDuration": 0 } } })");
    bool wasShowing = false;
    Transitioner::Instance()->OnClosed.Add(menu.Get(), [&] { wasShowing = menu->IsDisplayed(); });

    // With a close duration of 0 all of this happens inside the call: the callback shows the menu,
    // OnClosed still sees it displayed, and only then are the menus hidden.
    Transitioner::Instance()->Close([&] { menu->Show(); });
    EXPECT_TRUE(wasShowing);
    EXPECT_EQ(menu->State(), Menu::States::Hidden);
}

TEST(Curtain, LosesNoCallbackToItsOwnStartOrToAnOpenThatHasJustEnded)
{
    const auto curtain = Spawn(R"({ "template": "UI/Curtain" })")->GetComponent<Transitioner>();
    int closes = 0;
    RunSeconds(0.3f);
    // The curtain is still opening by itself here, and that must not swallow the callback.
    curtain->Close([&] { ++closes; });
    RunSeconds(1);
    EXPECT_EQ(closes, 1);

    Time::SetScale(0);
    // Closing from within the open callback must survive the end of that opening, and in real
    // time, since game time stands still.
    curtain->Open([&] { curtain->Close([&] { ++closes; }); });
    RunFrames(70);
    EXPECT_EQ(closes, 2);
}

} // namespace

/*
 * Builds two overlapping menus and checks that the watch ends the game, with a reason that names
 * the part at fault, when the front one stays out of reach. Each test changes a few JSON
 * fragments, shows both menus and runs past the grace period. The last test is the counterpart:
 * layouts in which a touch can still get through, or the obstacle can go away, must not end the
 * game.
 */
#include "Engine/Core/System/Application.h"
#include "Engine/Core/System/Screen.h"
#include "PlinkardTools/MenuManager/MenuManager.h"
#include "PlinkardTools/MenuManager/ReachWatch.h"
#include "PlinkardTools/MenuManager/SingleMenu.h"
#include "support/Test.h"

using namespace PlinkardTools::Menus;

namespace {

class FrontMenu final : public SingleMenu<FrontMenu> {
public:
    std::string_view TouchesPassTo() const override { return touchesPassTo; }

    // Static, so that a test can set it before the menu has been created from its template.
    static inline std::string touchesPassTo;
};
class BackMenu final : public SingleMenu<BackMenu> {};

REGISTER_TYPE(FrontMenu);
REGISTER_TYPE(BackMenu);

/// The back menu is shown first, with a shade over the whole screen and perhaps a button; then the front menu, with
/// one button, which is what is watched.
class ReachWatchTest : public testing::Test {
protected:
    // Raw JSON that Show pastes into the two templates. The defaults give a button within reach,
    // in front of a shade.
    struct Menus {
        std::string frontButton = R"({ "RectTransform": { "at": [0, -300] } })";
        std::string frontBody = "{}";
        /// Children of the front menu's body, after the button.
        std::string frontOver;
        // The back menu is fixed at 200, so 300 lies over it and a test that passes 100 puts the
        // front menu beneath it.
        int frontOrder = 300;
        std::string backChildren = R"({ "name": "Shade", "template": "UI/Shade" })";
        /// What the front menu's passing touches are for.
        std::string touchesPassTo;
    };

    /// Each call writes templates of its own, since those read before are kept.
    void Show(const Menus& menus)
    {
        // Both names take the same number, and the count rises only after the second has used it.
        // The first call in a test therefore writes Front0 and Back0, the names that the expected
        // reasons contain.
        const std::string front = fmt::format("Front{}", shows), back = fmt::format("Back{}", shows++);
        FrontMenu::touchesPassTo = menus.touchesPassTo;
        // `frontOver` continues the list of children after the button, so when it isn't empty it
        // must begin with a comma.
        WriteContent(front + ".template.json",
                     fmt::format(R"({{ "template": "UI/Menu", "components": {{
            "Canvas": {{ "sortingOrder": {} }}, "FrontMenu": {{ "basics": {{ "Body": "./Body" }} }} }},
            "children": [{{ "name": "Body", "components": {}, "children": [
                {{ "name": "Go", "template": "UI/Button", "components": {} }}{}] }}] }})",
                                 menus.frontOrder, menus.frontBody, menus.frontButton, menus.frontOver));
        WriteContent(back + ".template.json", R"({ "template": "UI/Menu", "components": {
            "Canvas": { "sortingOrder": 200 }, "BackMenu": { "basics": { "Body": "./Body" } } },
            "children": [{ "name": "Body", "children": [)" +
                                                  menus.backChildren + "] }] }");
        manager = Spawn(fmt::format(R"({{ "template": "UI/MenuManager", "components": {{
            "MenuManager": {{ "_menusPrefabs": ["{}", "{}"] }} }} }})",
                                    back, front))
                      ->GetComponent<MenuManager>();
        // The order matters to the watch, whose reason can name a menu that was shown before the
        // one it covers. Each menu gets half a second to finish appearing.
        BackMenu::Instance()->Show();
        RunSeconds(0.5f);
        FrontMenu::Instance()->Show();
        RunSeconds(0.5f);
    }

    /// That the game ends, once the grace is over, with a reason that ends with `why`.
    void ExpectEndAfterTheGrace(const std::string& why)
    {
        // Announced before the time runs, because the message is logged during it.
        ExpectLog(why);
        RunSeconds(ReachWatch::GraceSeconds + 0.5f);
        EXPECT_THAT(Application::Failure(), testing::EndsWith(why));
    }

    Ref<MenuManager> manager;
    int shows = 0;
};

TEST_F(ReachWatchTest, EndsTheGameOnceAButtonOfNoSizeHasBeenShownAWhile)
{
    Show({.frontButton = R"({ "RectTransform": { "size": 0 } })"});
    const std::string why =
        "Front0.template.json: the button Body/Go of FrontMenu, from UI/Button.template.json, cannot be "
        "tapped: its size is 0 by 0";
    ExpectLog(why);
    // Stops just short of the end of the wait, to show that the game is not ended too early.
    RunSeconds(ReachWatch::GraceSeconds - 0.5f);
    EXPECT_EQ(Application::Failure(), "");
    RunSeconds(1);
    EXPECT_EQ(Application::Failure(), why);
}

TEST_F(ReachWatchTest, EndsTheGameWhenAMenuThatOffersNothingCoversTheOneShownAfterIt)
{
    Show({.frontOrder = 100});
    ExpectEndAfterTheGrace("cannot be tapped: BackMenu, which was shown before it and offers nothing to tap, lies over "
                           "it (Back0.template.json)");
}

TEST_F(ReachWatchTest, EndsTheGameWhenAPartOfItsOwnMenuCoversTheWholeScreenOverAButton)
{
    // The panel comes after the button among the children, so it lies over it.
    Show({.frontOver = R"(, { "name": "Panel", "template": "UI/Shade" })"});
    ExpectEndAfterTheGrace("cannot be tapped: it lies beneath Front0.template.json: the part Body/Panel of FrontMenu, "
                           "from UI/Shade.template.json, which covers the whole screen");
}

TEST_F(ReachWatchTest, EndsTheGameWhenAMenuOverTheWorldLetsNoTouchThrough)
{
    // The button is far off the screen, so it isn't the panel over it that is reported. Naming
    // what the touches pass to makes the watch look at the world behind the menu.
    Show({.frontButton = R"({ "RectTransform": { "at": [5000, 0] } })",
          .frontOver = R"(, { "name": "Panel", "template": "UI/Shade" })",
          .touchesPassTo = "the world"});
    const std::string why =
        "no touch reaches the world behind FrontMenu: over the whole screen lies Front0.template.json: "
        "the part Body/Panel of FrontMenu, from UI/Shade.template.json";
    ExpectLog(why);
    RunSeconds(ReachWatch::GraceSeconds / 2);
    EXPECT_EQ(Application::Failure(), "");
    // Another menu in front for a while, as each lost tap may bring, does not start the wait afresh.
    BackMenu::Instance()->HideImmediately();
    BackMenu::Instance()->Show();
    RunSeconds(1);
    BackMenu::Instance()->HideImmediately();
    // Together with the half waited before and the second in between, this exceeds the grace
    // period. A wait that had started afresh would not be over yet.
    RunSeconds(ReachWatch::GraceSeconds / 2 + 0.5f);
    EXPECT_EQ(Application::Failure(), why);
}

TEST_F(ReachWatchTest, WaitsForWhatCanComeIntoReach)
{
    struct Case {
        std::string name;
        Menus menus;
        // The usual screen, unless a case needs another shape.
        Vec2Int screen = {540, 1170};
    };
    // Each of these leaves a way out. The masked button, for example, lies at -800, outside a
    // centred box that reaches only 300 down, so it might still be scrolled into view, and the
    // smaller panel leaves most of the screen uncovered.
    const Case cases[] = {
        {"in reach", {}},
        {"beyond the screen's edge", {.frontButton = R"({ "RectTransform": { "at": [5000, 0] } })"}},
        {"hidden by a mask",
         {.frontButton = R"({ "RectTransform": { "at": [0, -800] } })",
          .frontBody = R"({ "RectMask": {}, "RectTransform": { "anchors": "Center", "size": [600, 600] } })"}},
        {"beneath a menu that offers a button",
         {.frontOrder = 100, .backChildren = R"({ "name": "Shade", "template": "UI/Shade" },
                { "name": "Stay", "template": "UI/Button", "components": { "RectTransform": { "at": [0, 600] } } })"}},
        {"beneath a part of its own menu", {.frontOver = R"(, { "name": "Panel", "template": "UI/Shade",
                "components": { "RectTransform": { "anchors": "Center", "size": [600, 600], "margins": 0 } } })"}},
        {"on a window dragged down to a sliver", {}, {540, 4}},
        {"over the world, leaving room to touch it", {.backChildren = "", .touchesPassTo = "the world"}},
    };
    // Read before the first case changes the metrics, and put back after the last so that later
    // tests find the same screen.
    const Vec2Int usual{Screen::Width(), Screen::Height()};
    for (const auto& [name, menus, screen] : cases) {
        SCOPED_TRACE(name);
        Screen::SetMetrics({.size = screen});
        Show(menus);
        // Twice the grace period, so a failure that is merely late would still be caught.
        RunSeconds(ReachWatch::GraceSeconds * 2);
        EXPECT_EQ(Application::Failure(), "");
        // The next case needs menus made from its own templates, so the manager of this one has to
        // be gone, and the frames after it let the destruction take effect.
        Destroy(manager->GetSceneObject());
        RunFrames();
    }
    Screen::SetMetrics({.size = usual});
}

} // namespace

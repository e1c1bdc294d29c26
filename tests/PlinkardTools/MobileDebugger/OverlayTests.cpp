/*
 * Drives the debug overlay by tapping its corner button, tabs and editors, then checks the time
 * scale, the groups and the facts it shows. Two small components act as subscribers: one has an
 * int, which gets an editor, the other a Rect, which gets none. Opening the overlay stops time and
 * closing it brings the earlier scale back, so the tests set the scale before the tap that opens
 * it.
 */
#include "Engine/Core/System/Screen.h"
#include "PlinkardTools/MobileDebugger/Overlay/Infos.h"
#include "support/TestOverlay.h"

using namespace PlinkardTools::MobileDebugger;
using testing::SizeIs;

namespace {

class Lantern final : public Component {
public:
    static void Describe(TypeBuilder<Lantern>& type)
    {
        type.Field("Oil", &Lantern::Oil).With(MobileDebugger::Command(1));
    }

    int Oil = 0;

private:
    // Spawning a Lantern is enough to subscribe it, whereas a Weathervane has to be subscribed by
    // the test.
    void OnCreate() override { MobileDebugger::Subscribe(this); }
};

class Weathervane final : public Component {
public:
    static void Describe(TypeBuilder<Weathervane>& type)
    {
        type.Field("Heading", &Weathervane::Heading).With(MobileDebugger::Command());
    }

    Rect Heading;
};

std::string TextIn(const SceneObject& object)
{
    // The object must have a Text at or below it, because the result of the search is used
    // unchecked.
    return object.GetComponentInChildren<Text>()->GetText();
}

} // namespace

TEST(Overlay, RemovesItselfWhenItStarts)
{
    Time::SetScale(0.5f);
    const auto gui = Instantiate(Resources::Require<MobileDebuggerGUI>("Debugger/Overlay"));
    const Ref<SceneObject> object = gui->GetSceneObject();
    RunFrames();
    EXPECT_FALSE(object);
    // The overlay's own entry stays in the list of subscribers after its object is gone.
    EXPECT_THAT(MobileDebugger::Monos(), testing::ElementsAre(gui));
    EXPECT_EQ(Time::Scale(), 0.5f);
}

TEST(Overlay, HoldsTimeStillWhileItIsOpenUnlessToldNotTo)
{
    const TestOverlay overlay;
    Time::SetScale(0.5f);
    overlay.TapCorner();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(TextIn(overlay.Part("Corner")), "Close");
    // Showing an overlay that is already open must not take the frozen 0 for the scale to restore;
    // the next tap still brings back 0.5.
    overlay->Show();
    overlay.TapCorner();
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_EQ(TextIn(overlay.Part("Corner")), "Mobile Debugger");
    EXPECT_FALSE(overlay.Part("Background").IsActiveSelf());

    overlay->GetSettings().FreezeTime = false;
    overlay.TapCorner();
    EXPECT_EQ(Time::Scale(), 0.5f);
    // With freezing off, a scale set while the overlay is open survives closing, so 2 stays
    // instead of the earlier 0.5.
    Time::SetScale(2);
    overlay.TapCorner();
    EXPECT_EQ(Time::Scale(), 2);
}

TEST(Overlay, ItsOwnCommandsHideItsButtonAndTheFrameRate)
{
    const TestOverlay overlay;
    MobileDebugger::Subscribe(*overlay);
    overlay.Execute("ToggleHideButton");
    overlay.Execute("ToggleHideFPS");
    overlay.TapCorner();

    EXPECT_EQ(TextIn(overlay.Part("Corner")), "");
    EXPECT_EQ(overlay.Part("Corner").GetComponent<UIImage>()->GetColor(), Color::Clear);
    EXPECT_FALSE(overlay.Part("FPS").IsActiveSelf());
    // The corner is now blank and clear but must still take taps: the tap above closed the overlay
    // and this one opens it again.
    overlay.TapCorner();
    EXPECT_TRUE(overlay->IsShown());
}

TEST(Overlay, HasAFoldedGroupForEachSubscriberUntilItsLastEditorGoes)
{
    const Ref<Lantern> lantern = Spawn<Lantern>();
    MobileDebugger::Subscribe(Spawn<Weathervane>());
    const TestOverlay overlay;

    ExpectLog("Rect isn't supported (yet) in the Kelvo inspector.", LogType::Log);
    overlay.TapCorner();
    ASSERT_THAT(overlay->Minions(), SizeIs(2));
    // The editor exists from the start but stays inactive while its group is folded.
    EXPECT_FALSE(overlay->Minions()[0]->Agents().at(0)->IsActiveAndEnabled());
    EXPECT_THAT(overlay->Minions()[1]->Agents(), SizeIs(0));

    const Agent& oil = overlay.Reveal("Oil");
    EXPECT_EQ(oil.Self().Size(), Vec2(300, 150));
    Tap(overlay.Part("Header/Sizes/Large"));
    // Large is 1.6 times the medium size on both sides: 300 by 150 becomes 480 by 240.
    EXPECT_THAT(oil.Self().Size(), IsNear(Vec2(480, 240)));

    Destroy(lantern);
    RunFrames(2);
    Tap(overlay.Part("Header/Sizes/Medium"));
    // Lantern's group goes with its one editor. Weathervane's never had an editor to lose, so it
    // stays.
    ASSERT_THAT(overlay->Minions(), SizeIs(1));
    EXPECT_EQ(TextIn(overlay->Minions()[0]->GetSceneObject()), "<size=39><b>Weathervane</b></size>");
}

TEST(Overlay, APinnedEditorFloatsOverTheRunningGame)
{
    const Ref<Lantern> lantern = Spawn<Lantern>();
    const TestOverlay overlay;
    const Agent& oil = overlay.Reveal("Oil");

    Tap(overlay.PartOf(oil, "Pin"));
    EXPECT_EQ(Time::Scale(), 1);
    const float width = static_cast<float>(Screen::Width());
    const float y = static_cast<float>(Screen::Height() / 4);
    // A pinned editor covers the middle half of the screen's width, from 0.25 to 0.75, with its
    // centre line at a quarter of the height.
    EXPECT_THAT(ScreenPointOf(oil.GetSceneObject(), {0, 0.5f}), IsNear(Vec2(width * 0.25f, y)));
    EXPECT_THAT(ScreenPointOf(oil.GetSceneObject(), {1, 0.5f}), IsNear(Vec2(width * 0.75f, y)));
    Tap(overlay.PartOf(oil, "Body/Forward"));
    EXPECT_EQ(lantern->Oil, 1);
    // While an editor floats, the corner does not open the overlay; unpinning the editor does.
    overlay.TapCorner();
    EXPECT_FALSE(overlay->IsShown());

    Tap(overlay.PartOf(oil, "Pin"));
    EXPECT_TRUE(overlay->IsShown());
    // Inactive editors count here as well, so a copy left behind by pinning or unpinning would
    // show up as a second one.
    EXPECT_THAT(overlay->GetComponentsInChildren<Agent>(Inactive::Include), SizeIs(1));

    Tap(overlay.PartOf(overlay.Reveal("Oil"), "Pin"));
    Destroy(lantern);
    RunFrames(2);
    overlay.TapCorner();
    EXPECT_TRUE(overlay->IsShown()) << "an editor that goes while it floats must not lock the overlay";
}

TEST(Overlay, TheInfosTabListsTheSameFactsEachTime)
{
    const TestOverlay overlay;
    const auto readRows = [&] {
        overlay.TapTab("Infos");
        std::map<std::string, std::string> rows;
        for (const Ref<InfoGroupUI>& row : overlay->GetComponentsInChildren<InfoGroupUI>())
            EXPECT_TRUE(rows.emplace(row->InfoNameText->GetText(), row->InfoValueText->GetText()).second);
        return rows;
    };
    overlay.TapCorner();

    auto rows = readRows();
    EXPECT_FALSE(overlay.Page("Agents").IsActiveSelf() || overlay.Page("Send").IsActiveSelf());
    EXPECT_THAT(rows, SizeIs(11));
    EXPECT_EQ(rows["ProductName"], "Hollowmere");
    EXPECT_THAT(rows["BuildGUID"], testing::MatchesRegex("[0-9a-f]{16,}"));
    EXPECT_THAT(rows["DeviceID"], testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(readRows(), rows);
}

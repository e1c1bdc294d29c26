/*
 * Drives buttons, sliders, scroll views and dropdowns with simulated fingers and checks their
 * values, events and places on the screen. A control is spawned from scene text under a canvas
 * that brings its own raycaster and event system, so touches take the full path from input to
 * handler. Gestures are in pixels while sizes and scroll offsets are in canvas units, two to the
 * pixel. Fixtures build the control in a member initialiser, and the members after it are worked
 * out from it, so their order of declaration matters.
 */
#include "support/Gestures.h"
#include "support/Test.h"

#include "Engine/Graphics/DrawView.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Controls/Dropdown.h"
#include "Engine/UI/Controls/ScrollView.h"
#include "Engine/UI/Controls/Slider.h"
#include "Engine/UI/Events/EventSystem.h"
#include "Engine/UI/Text/Text.h"

namespace {

using testing::ElementsAre;
using testing::FloatNear;

/// Puts an object on a canvas of two units to the pixel, as the game's are on a small phone, and finds its control.
template <class T>
Ref<T> Show(std::string_view object)
{
    // The doubled braces are format escapes. The object's own text goes in as an argument, so its
    // braces stay single.
    const auto canvas = Spawn(fmt::format(R"({{"children": [{}], "components": {{"RectTransform": {{}}, "Canvas": {{}},
        "CanvasScaler": {{}}, "CanvasGroup": {{}}, "GraphicRaycaster": {{}}, "EventSystem": {{}}}}}})",
                                          object));
    // A frame has to pass before anyone asks for screen points, so that the canvas has its size
    // and scale.
    RunFrames();
    return canvas->GetComponentInChildren<T>();
}

class Buttons : public testing::Test {
protected:
    Buttons()
    {
        _button->Clicked.Add(_button.Get(), [this] { ++_clicks; });
    }

    // Asks the button for the changes it makes to the drawing state, without drawing anything.
    CanvasState Look() const
    {
        CanvasState state;
        _button->Modify(state, DrawView::OfScreen());
        return state;
    }

    // The pivot is in the corner, so the middle that the tests press is not the point the
    // transform turns and scales about.
    Ref<Button> _button = Show<Button>(R"({"name": "Play", "components": {
        "RectTransform": {"size": 400, "pivot": 0}, "UIImage": {}, "LogWriter": {},
        "Button": {"onClick": [{"target": ".#LogWriter", "method": "Write", "argument": "Played"}]}}})");
    Vec2 _middle = ScreenPointOf(_button->GetSceneObject());
    int _clicks = 0;
};

TEST_F(Buttons, ATapMakesTheWiredCallsOnceHoweverManyFingersJoinIn)
{
    ExpectLog("Played", LogType::Log);
    FingerDown(_middle);
    // A second finger comes and goes on the button while the first still holds it. That must
    // neither click nor release it.
    Input::Press(1, _middle);
    Input::Release(1, _middle);
    RunFrames(2);
    EXPECT_TRUE(_button->IsPressed());
    FingerUp();
    EXPECT_EQ(_clicks, 1);
}

TEST_F(Buttons, AClickNeedsItOpenBothWhenTheFingerLandsAndWhenItLifts)
{
    const auto group = _button->GetComponentInParent<CanvasGroup>();
    const std::function<void(bool)> switches[] = {
        [&](bool on) { _button->SetInteractable(on); },
        [&](bool on) { _button->SetEnabled(on); },
        [&](bool on) { group->SetInteractable(on); },
    };
    for (const auto& setOpen : switches) {
        // The order leaves each switch open: the last round starts closed and opens before the
        // finger lifts. The next switch, and the tap at the end, depend on that.
        for (const bool isOpenAtFirst : {true, false}) {
            setOpen(isOpenAtFirst);
            FingerDown(_middle);
            setOpen(!isOpenAtFirst);
            FingerUp();
            EXPECT_EQ(_clicks, 0);
            EXPECT_FALSE(_button->IsPressed());
        }
    }
    Tap(*_button);
    EXPECT_EQ(_clicks, 1);
}

TEST_F(Buttons, ItSinksAboutItsMiddleAndRisesEvenWhileTheGameStandsStill)
{
    Time::SetScale(0);
    FingerDown(_middle);
    EXPECT_LT(Look().tint.r, 1);
    // A point 100 pixels from the middle moves to 95, a scale of 0.95 about the middle. About the
    // corner pivot, 200 pixels away, it would land on 190, which is 90 from the middle.
    EXPECT_THAT(Vec2(Look().distortion.value() * Vec4(_middle + Vec2(100, 0), 0, 1)), IsNear(_middle + Vec2(95, 0)));

    FingerUp();
    RunFrames(10);
    EXPECT_EQ(Look().tint, Color::White);
    // Once risen, the button sets no distortion at all, not even one that changes nothing.
    EXPECT_FALSE(Look().distortion);
}

TEST(Slider, JumpsToAPressFollowsTheFingerAndStopsAtItsEnds)
{
    const auto slider = Show<Slider>(R"({"name": "Volume", "components": {
        "RectTransform": {"size": [500, 100]}, "UIImage": {},
        "Slider": {"value": 0.5, "fill": "./Track/Fill", "handle": "./Track/Handle"}},
        "children": [{"name": "Track", "components": {"RectTransform": {"size": [400, 20]}}, "children": [
            {"name": "Fill", "components": {"RectTransform": {"anchors": "Fill"}}},
            {"name": "Handle", "components": {"RectTransform": {"size": 100}}}]}]})");
    // Turns a fraction of the track into a screen point. Fractions above 1 lie beyond its right
    // end.
    const auto onTrack = [](float at) { return ScreenPointOf(*SceneObject::Find("Track"), {at, 0.5f}); };
    const auto expectShown = [&](float value) {
        EXPECT_THAT(ScreenPointOf(*SceneObject::Find("Handle")), IsNear(onTrack(value)));
        EXPECT_THAT(ScreenPointOf(*SceneObject::Find("Fill"), {1, 0.5f}), IsNear(onTrack(value)));
    };
    std::vector<std::string> heard;
    slider->Grabbed.Add(slider.Get(), [&] { heard.emplace_back("grabbed"); });
    slider->ValueChanged.Add(slider.Get(), [&](float value) { heard.push_back(fmt::format("{:.2f}", value)); });
    slider->Released.Add(slider.Get(), [&] { heard.emplace_back("released"); });
    expectShown(0.5f);

    FingerDown(onTrack(0.25f));
    expectShown(0.25f);
    // The finger is 200 pixels above the track, and the slider keeps following it along x alone.
    // Both 1.5 and 1.6 clamp to 1, so the second changes nothing and "1.00" is heard once.
    for (const float at : {0.75f, 1.5f, 1.6f})
        FingerTo(onTrack(at) + Vec2(0, 200));
    FingerUp();
    expectShown(1);

    // -3 clamps to 0 without an event, and the swipe on the closed slider adds none, so the list
    // below ends with "released".
    slider->SetValueSilently(-3);
    slider->SetInteractable(false);
    Swipe(onTrack(0.2f), onTrack(0.8f));
    expectShown(0);
    EXPECT_THAT(heard, ElementsAre("grabbed", "0.25", "0.75", "1.00", "released"));
}

/// A window 400 high on a button 2000 high.
class Scrolling : public testing::Test {
protected:
    // The content is itself a button, so a drag that starts on it has to win over a click.
    Ref<ScrollView> _view = Show<ScrollView>(R"({"name": "View",
        "components": {"RectTransform": {"size": 400}, "ScrollView": {"content": "./Content"}},
        "children": [{"name": "Content", "components": {
            "RectTransform": {"anchors": "Top", "size": [600, 2000]}, "UIImage": {}, "Button": {}}}]})");
    Ref<Button> _content = _view->GetComponentInChildren<Button>();
    Vec2 _middle = ScreenPointOf(_view->GetSceneObject());
};

TEST_F(Scrolling, TheContentFollowsAFingerAlongItsAxisAndCoastsAfterAFlick)
{
    _content->Clicked.Add(_view.Get(), [] { ADD_FAILURE() << "Scrolling clicked"; });
    const Vec2 before = ScreenPointOf(_content->GetSceneObject());
    FingerDown(_middle);
    // These 15 pixels start the drag and do not move the content, which then follows from here.
    FingerTo(_middle + Vec2(0, 15));
    FingerTo(_middle + Vec2(50, 75), 5);
    // Resting before the lift lets the finger's speed die away, so the content does not coast.
    RunSeconds(0.5f);
    FingerUp();
    RunSeconds(1);
    // The finger went 75 pixels up, 15 of them to start the drag, which leaves 60 pixels or 120
    // units. The 50 pixels sideways are ignored.
    EXPECT_THAT(ScreenPointOf(_content->GetSceneObject()), IsNear(before + Vec2(0, 60), 0.1f));
    EXPECT_NEAR(_view->Scroll().y, 120, 0.2f);

    Swipe(_middle, _middle + Vec2(0, 90));
    const float atLift = _view->Scroll().y;
    RunSeconds(4);
    const float atRest = _view->Scroll().y;
    EXPECT_GT(atRest, atLift + 200);
    RunSeconds(1);
    // Exact equality: coasting has to come to a full stop, not creep on by ever smaller steps.
    EXPECT_EQ(_view->Scroll().y, atRest);
}

TEST_F(Scrolling, ItGivesALittleBeyondItsEndsAndSpringsBack)
{
    FingerDown(_middle);
    FingerTo(_middle - Vec2(0, 200), 10);
    // The finger pulls 200 pixels, 400 units, past the top, but the content gives way by less than
    // half of that, between 80 and 180.
    EXPECT_THAT(_view->Scroll().y, FloatNear(-130, 50));
    FingerUp();
    RunSeconds(1);
    EXPECT_NEAR(_view->Scroll().y, 0, 0.01f);

    // The furthest scroll is 2000 - 400 = 1600, and a swipe of 90 pixels adds 180 units, enough to
    // pass it from 1500.
    _view->ScrollTo({0, 1500});
    Swipe(_middle, _middle + Vec2(0, 90));
    RunSeconds(2);
    EXPECT_NEAR(_view->Scroll().y, 1600, 0.01f);

    // Content shorter than the window has nothing to scroll, so the offset returns to 0.
    _content->GetRectTransform().SetSize(1, 100);
    RunSeconds(1);
    EXPECT_NEAR(_view->Scroll().y, 0, 0.01f);
}

/// At the very bottom of the screen, in a mask no larger than itself.
class Dropdowns : public testing::Test {
protected:
    Dropdowns()
    {
        _dropdown->ValueChanged.Add(_dropdown.Get(), [this](int index) { _chosen.push_back(index); });
    }

    std::string Caption() const { return _dropdown->GetComponentInChildren<Text>()->GetText(); }

    // The list hangs from the bottom edge of the dropdown, so left alone it would open below the
    // screen and outside the mask. Its single item is the pattern for the options.
    Ref<Dropdown> _dropdown = Show<Dropdown>(R"({"name": "Mode", "components": {
        "RectTransform": {"anchors": "Bottom", "size": [400, 100]}, "UIImage": {}, "RectMask": {},
        "Dropdown": {"options": ["Easy", "Fair", "Hard"], "value": 1, "caption": "./Caption", "list": "./List"}},
        "children": [
            {"name": "Caption", "components": {"RectTransform": {}, "Text": {}}},
            {"name": "List", "active": false, "components": {
                "RectTransform": {"anchors": "BottomRow", "pivot": [0.5, 1]},
                "VerticalLayoutGroup": {"childWidth": "Fill"}, "ContentSizeFitter": {"vertical": true}},
             "children": [{"name": "Item", "components": {"RectTransform": {"size": 100}, "UIImage": {}, "Button": {}},
                           "children": [{"name": "Label", "components": {"RectTransform": {}, "Text": {}}}]}]}]})");
    std::vector<int> _chosen;
};

TEST_F(Dropdowns, TheListOpensOnScreenAndATapOnAnOptionChoosesIt)
{
    EXPECT_EQ(Caption(), "Fair");
    Tap(*_dropdown);
    // Items take the names of their options. The list is 200 pixels wide and centred, (540 - 200)
    // / 2 = 170, and its last item rests on the bottom edge of the screen.
    EXPECT_THAT(ScreenPointOf(*SceneObject::Find("Hard"), {0, 0}), IsNear(Vec2(170, 0)));
    Tap(*SceneObject::Find("Easy"));
    EXPECT_EQ(Caption(), "Easy");
    EXPECT_FALSE(SceneObject::Find("Easy"));

    // The chosen index stays 0, so the caption changes to "Day" but no change of value is
    // reported.
    _dropdown->SetOptions({"Day", "Night"});
    EXPECT_EQ(Caption(), "Day");
    Tap(*_dropdown);
    Tap(*SceneObject::Find("Night"));
    EXPECT_THAT(_chosen, ElementsAre(0, 1));
}

TEST_F(Dropdowns, TheListLeavesNothingBehindWhenDismissedHiddenOrEmpty)
{
    const Vec2 elsewhere{20, 1000};
    // Emptying the options must come last, since nothing can open the list after it.
    const std::function<void()> dismissals[] = {
        [&] { Tap(elsewhere); },
        [&] { _dropdown->SetEnabled(false); },
        [&] { _dropdown->SetOptions({}); },
    };
    for (const auto& dismiss : dismissals) {
        Tap(*_dropdown);
        // The point is far from the dropdown: while the list is open, touches anywhere outside it
        // are caught too, and this must end with the list.
        EXPECT_TRUE(EventSystem::IsPointerOverUI(elsewhere));
        dismiss();
        EXPECT_FALSE(EventSystem::IsPointerOverUI(elsewhere));
        _dropdown->SetEnabled(true);
    }
    Tap(*_dropdown);
    EXPECT_FALSE(_dropdown->IsOpen());
    EXPECT_THAT(_chosen, testing::IsEmpty());
}

} // namespace

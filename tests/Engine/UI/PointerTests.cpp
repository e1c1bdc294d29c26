/*
 * Checks which graphic a touch finds and which handlers then hear about it. The raycast tests ask
 * for the topmost hit at a point; the pointer tests send gestures through an event system to
 * listeners that write what they hear into one shared list. The fixture empties that list at each
 * reading, so an expectation covers just the events since the one before. Nothing here scales a
 * canvas, so units and pixels are the same on the 540 by 1170 screen, whose centre is Middle.
 */
#include "support/Gestures.h"
#include "support/Test.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Events/EventSystem.h"
#include "Engine/UI/Events/GraphicRaycaster.h"
#include "Engine/UI/Graphic.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 Middle{270, 585};

std::vector<std::string> heard;

class PressListener final : public Component, public PointerHandler {
public:
    std::function<void()> whenPressed = [] {};

private:
    void OnPointerDown(const PointerEvent& /*event*/) override
    {
        // Recorded before the hook runs, so the press is in the list even when the hook throws or
        // destroys the card.
        heard.push_back(Name() + " down");
        whenPressed();
    }

    void OnPointerUp(const PointerEvent& /*event*/) override { heard.push_back(Name() + " up"); }
    void OnPointerClick(const PointerEvent& /*event*/) override { heard.push_back(Name() + " click"); }
};

class DragListener final : public Component, public DragHandler {
    void OnBeginDrag(const PointerEvent& /*event*/) override { heard.push_back(Name() + " begin"); }
    void OnEndDrag(const PointerEvent& /*event*/) override { heard.push_back(Name() + " end"); }

    void OnDrag(const PointerEvent& event) override
    {
        // Writes the step since the last event and the whole way from the press, both along y.
        heard.push_back(fmt::format("{} by {} to {}", Name(), event.delta.y, event.position.y - event.pressPosition.y));
    }
};

// The scene text in the fixture below names these two components, so they have to be known as
// types.
REGISTER_TYPE(PressListener);
REGISTER_TYPE(DragListener);

std::string HitAt(Vec2 point)
{
    // Compares the two ways of asking at each point: the pointer is over the UI exactly when the
    // raycast finds a graphic.
    const Ref<Graphic> graphic = GraphicRaycaster::Raycast(point);
    EXPECT_EQ(EventSystem::IsPointerOverUI(point), static_cast<bool>(graphic));
    return graphic ? graphic->Name() : "";
}

/// A canvas that is one image from edge to edge.
Ref<Canvas> SpawnSheet(const std::string& name, std::string_view canvasFields)
{
    const auto sheet = Spawn(fmt::format(
        R"({{"components": {{"RectTransform": {{}}, "Canvas": {{{}}}, "GraphicRaycaster": {{}}, "UIImage": {{}}}}}})",
        canvasFields));
    sheet->SetName(name);
    return sheet->GetComponent<Canvas>();
}

TEST(Raycast, FindsTheLastDrawnGraphicThatTakesTouches)
{
    struct Case {
        std::string_view components;
        std::string_view hit;
    };
    // What cannot be seen can still take touches: a clear colour and a group with alpha 0 both
    // leave Front as the hit. Front gives way to Back when it is disabled, opts out, is a plain
    // label, or sits on a nested canvas whose raycaster is off.
    for (const auto [components, hit] : {
             Case{R"("UIImage": {"color": "#00000000"})", "Front"},
             {R"("UIImage": {"raycastTarget": false})", "Back"},
             {R"("UIImage": {"enabled": false})", "Back"},
             {R"("Text": {"text": "A label"})", "Back"},
             {R"("UIImage": {}, "CanvasGroup": {"alpha": 0})", "Front"},
             {R"("UIImage": {}, "CanvasGroup": {"blocksRaycasts": false})", "Back"},
             {R"("UIImage": {}, "Canvas": {"enabled": false})", "Back"},
             {R"("UIImage": {}, "Canvas": {}, "GraphicRaycaster": {"enabled": false})", "Back"},
         }) {
        const auto canvas = Spawn(fmt::format(R"({{
            "components": {{"RectTransform": {{}}, "Canvas": {{}}, "GraphicRaycaster": {{}}}},
            "children": [
                {{"name": "Back", "components": {{"RectTransform": {{"size": 300}}, "UIImage": {{}}}}}},
                {{"name": "Front", "components": {{"RectTransform": {{"size": 100}}, {}}}}},
                {{"name": "Hidden", "active": false, "components": {{"RectTransform": {{}}, "UIImage": {{}}}}}}]}})",
                                              components));
        RunFrames();
        EXPECT_EQ(HitAt(Middle), hit) << components;
        // Takes this canvas out of the way, or it could answer in the next round.
        canvas->SetActive(false);
    }
}

TEST(Raycast, FollowsRotationScaleAndMasks)
{
    const auto canvas =
        Spawn(R"({"components": {"RectTransform": {}, "Canvas": {}, "GraphicRaycaster": {}}, "children": [
        {"name": "Mask", "components": {"RectTransform": {"size": [400, 100]}, "RectMask": {}}, "children": [
            {"name": "Diamond", "components": {"RectTransform": {"size": 200, "rotation": [0, 0, 45]}, "UIImage": {}}}]},
        {"name": "Shrunk", "components": {"RectTransform": {"size": 500}, "UIImage": {}}}]})");
    // Content may not scale a thing to nothing, but a tween that hides it does.
    canvas->GetTransform().Find("Shrunk")->SetLocalScale(Vec3(0));
    RunFrames();
    EXPECT_EQ(HitAt(Middle), "Diamond");
    // The diamond reaches 100 * sqrt(2), about 141, along each axis, so 135 is inside it although
    // the unturned square ends at 100.
    EXPECT_EQ(HitAt(Middle + Vec2(135, 0)), "Diamond");
    // Inside the mask and the diamond's bounding box, but 110 + 45 = 155 is beyond its slanted
    // edge.
    EXPECT_EQ(HitAt(Middle + Vec2(110, 45)), "");
    // Inside the diamond, but 5 past the mask, which ends 50 from the centre.
    EXPECT_EQ(HitAt(Middle + Vec2(0, 55)), "");
}

TEST(Raycast, TakesCanvasesInTheOrderTheyAreSeenFromTheFront)
{
    const auto base = Spawn(R"({"tag": "MainCamera", "components": {"Camera": {}}})")->GetComponent<Camera>();
    const auto stacked = Spawn(R"({"components": {"Camera": {"renderType": "Overlay"}}})")->GetComponent<Camera>();
    base->stack.push_back(stacked);

    // Overlays come before whatever a camera draws, so High with 1 beats Base with 9. Between
    // equal orders the later canvas wins. The stacked camera draws over the base one, and the
    // world canvases follow by distance.
    SpawnSheet("High", R"("sortingOrder": 1)");
    SpawnSheet("Older", "");
    SpawnSheet("Newer", "");
    SpawnSheet("Stacked", R"("renderMode": "ScreenSpaceCamera")")->SetCamera(stacked);
    SpawnSheet("Base", R"("renderMode": "ScreenSpaceCamera", "sortingOrder": 9)")->SetCamera(base);
    SpawnSheet("Near", R"("renderMode": "WorldSpace")")->GetTransform().SetPosition({0, 0, 5});
    SpawnSheet("Far", R"("renderMode": "WorldSpace")")->GetTransform().SetPosition({0, 0, 50});
    SpawnSheet("Behind", R"("renderMode": "WorldSpace")")->GetTransform().SetPosition({0, 0, -5});
    RunFrames();

    std::vector<std::string> peeled;
    // Peels off the top sheet by disabling its raycaster until no hit is left. Behind, at z = -5,
    // must never turn up.
    while (const Ref<Graphic> top = GraphicRaycaster::Raycast(Middle)) {
        peeled.push_back(top->Name());
        top->GetComponent<GraphicRaycaster>()->SetEnabled(false);
    }
    EXPECT_THAT(peeled, ElementsAre("High", "Newer", "Older", "Stacked", "Base", "Near", "Far"));
}

/// A card with an icon on it, in a list that can be dragged.
class Pointer : public testing::Test {
protected:
    // The members are spawned by the time this body runs, so the frame lays out the canvas before
    // the first touch.
    Pointer() { RunFrames(); }

    // Hands over what was recorded and leaves the shared list empty.
    static std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    Ref<EventSystem> _system = Spawn<EventSystem>();
    Ref<SceneObject> _canvas = Spawn(R"({
        "components": {"RectTransform": {}, "Canvas": {}, "GraphicRaycaster": {}},
        "children": [{"name": "List", "components": {"RectTransform": {}, "DragListener": {}}, "children": [
            {"name": "Card", "components": {"RectTransform": {"size": 200}, "UIImage": {}, "PressListener": {}},
             "children": [{"name": "Icon", "components": {"RectTransform": {"size": 50}, "UIImage": {}}}]}]}]})");
    Ref<PressListener> _card = _canvas->GetComponentInChildren<PressListener>();
};

TEST_F(Pointer, APressClicksOnlyWhenItLiftsOverWhatItPressed)
{
    // With the list's drag handler off, a long swipe remains a press.
    _canvas->GetComponentInChildren<DragListener>()->SetEnabled(false);
    // The finger lands on the icon, which has no handler, so the press goes up to the card. The
    // card reaches 100 from its centre, so a lift at 80 clicks and one at 120 does not.
    Swipe(Middle, Middle + Vec2(80, 0));
    EXPECT_THAT(Heard(), ElementsAre("Card down", "Card up", "Card click"));
    EXPECT_EQ(_system->LastPressed(), &_card->GetSceneObject());

    Swipe(Middle, Middle + Vec2(120, 0));
    EXPECT_THAT(Heard(), ElementsAre("Card down", "Card up"));

    FingerDown(Middle);
    // A cancelled touch ends the press without a click, even though the finger is still over the
    // card.
    Input::Cancel(0);
    RunFrames();
    EXPECT_THAT(Heard(), ElementsAre("Card down", "Card up"));

    // The press lands on nothing, so arriving over the card later does not count, and the last
    // pressed object is cleared.
    Swipe(Middle + Vec2(120, 0), Middle);
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_FALSE(_system->LastPressed());
}

TEST_F(Pointer, AWobbleStillClicksAndADragTakesThePressAway)
{
    Swipe(Middle, Middle + Vec2(0, 8));
    EXPECT_THAT(Heard(), ElementsAre("Card down", "Card up", "Card click"));

    Swipe(Middle, Middle + Vec2(0, 40), 2);
    // The card is released before the list's drag begins and gets no click. The move that starts
    // the drag is also passed on, as the first 20 of the 40.
    EXPECT_THAT(Heard(),
                ElementsAre("Card down", "Card up", "List begin", "List by 20 to 20", "List by 20 to 40", "List end"));
}

TEST_F(Pointer, OnlyOneSystemWorksAndItLetsGoWhenItIsDisabled)
{
    const auto second = Spawn<EventSystem>();
    EXPECT_EQ(EventSystem::Current(), _system);
    FingerDown(Middle);
    // Disabling the system releases the card at once. The second system does not take over the
    // finger already down, so its lift brings no click.
    _system->SetEnabled(false);
    FingerUp();
    EXPECT_THAT(Heard(), ElementsAre("Card down", "Card up"));

    // Now the second system is at work and is disabled from inside its own press event. The card
    // must still hear the release.
    _card->whenPressed = [=] { second->SetEnabled(false); };
    Tap(Middle);
    EXPECT_THAT(Heard(), ElementsAre("Card down", "Card up"));

    // Both systems are off, so the tap reaches nobody.
    Tap(Middle);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Pointer, AHandlerMayThrowOrDestroyWhatIsHeld)
{
    ExpectLog("jammed", LogType::Exception);
    // The exception is logged and the gesture goes on to its release and click.
    _card->whenPressed = [] { throw std::runtime_error("jammed"); };
    Tap(Middle);
    EXPECT_THAT(Heard(), ElementsAre("Card down", "Card up", "Card click"));

    // The held card goes away in the middle of its press, so neither its release nor the list's
    // drag may be reported. The fixture's references are dead from here on.
    _card->whenPressed = [this] { Destroy(_canvas); };
    Swipe(Middle, Middle + Vec2(0, 40));
    EXPECT_THAT(Heard(), ElementsAre("Card down"));
}

} // namespace

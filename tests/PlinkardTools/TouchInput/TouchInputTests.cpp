/*
 * Plays finger gestures against a touch handler and compares the events it raises, in order, with
 * a list of names. Listen spawns the handler and hooks the common events to that list, and Heard
 * hands the list over and empties it, so an expectation covers just what happened since the last
 * one. Pinches and turns go to lists of their own.
 */
#include "Engine/Core/System/Screen.h"
#include "PlinkardTools/TouchInput/TouchInputHandler.h"
#include "support/Gestures.h"
#include "support/Test.h"

using namespace PlinkardTools::TouchInput;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class TouchInput : public testing::Test, public Owner {
protected:
    // The settings text is pasted straight after swipeMinLength in the JSON, so it has to begin
    // with a comma unless it is empty.
    TouchManager& Listen(std::string_view settings = "")
    {
        Spawn(fmt::format(R"({{"components": {{"TouchInputHandler": {{"autoEnabledOnStart": true,
            "Settings": {{"type": "TouchManagerSettings", "swipeMinLength": 100 {}}}}}}}}})",
                          settings));
        TouchManager& touches = TouchInputHandler::TOUCH_MANAGER();
        Note(touches.OnTouchDown, "down");
        Note(touches.OnTap, "tap");
        Note(touches.OnTouchUp, "up");
        touches.onSwipe.Add(this, [this](const SwipeInfo& swipe) { heard.push_back(EnumName(swipe.direction)); });
        return touches;
    }

    template <class Event>
    void Note(Event& event, std::string name)
    {
        event.Add(this, [this, name] { heard.push_back(name); });
    }

    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    static constexpr Vec2 Middle{270, 600};
    std::vector<std::string> heard;
};

TEST_F(TouchInput, AShortTouchIsATapAndOneShotEventsComeOnce)
{
    TouchManager& touches = Listen();
    Note(touches.OnNextDown, "next down");
    Note(touches.OnNextTap, "next tap");

    Tap(Middle);
    // The one-shot events follow their regular ones, and "next tap" comes even after "up". Neither
    // returns with the second touch.
    EXPECT_THAT(Heard(), ElementsAre("down", "next down", "tap", "up", "next tap"));

    FingerDown(Middle);
    // Holding for 0.2 seconds is already too long for a tap.
    RunSeconds(0.2f);
    FingerUp();
    EXPECT_THAT(Heard(), ElementsAre("down", "up"));
}

TEST_F(TouchInput, EachDragIsOneSwipeInItsOwnDirection)
{
    Listen();
    // Two cases lie exactly on a diagonal: 45 degrees counts as RIGHT and 135 degrees as UP, so
    // each of these borders goes to the direction with the smaller angle.
    const std::pair<Vec2, const char*> cases[] = {
        {{200, 0}, "RIGHT"}, {{0, -200}, "DOWN"}, {{-200, 20}, "LEFT"}, {{200, 200}, "RIGHT"}, {{-200, 200}, "UP"}};
    for (const auto& [way, direction] : cases) {
        Swipe(Middle, Middle + way, 10);
        EXPECT_THAT(Heard(), ElementsAre("down", direction, "up"));
    }

    // 90 is below the minimum length of 100 set in Listen.
    Swipe(Middle, Middle + Vec2(90, 0), 10);
    EXPECT_THAT(Heard(), ElementsAre("down", "up")) << "too short";

    FingerDown(Middle);
    // The wait counts towards the swipe's time even though the finger has not moved yet.
    RunSeconds(1.2f);
    FingerTo(Middle + Vec2(200, 0));
    FingerUp();
    EXPECT_THAT(Heard(), ElementsAre("down", "up")) << "too slow";
}

TEST_F(TouchInput, TakesOnlyTheFirstFingerInsideTheZoneAsTheScreenNowIs)
{
    Listen(R"(, "touchRectArea": [0, 0, 0.5, 1])");
    // This lies right of the left half of the screen. The next touch is inside that half but comes
    // from the second finger, so it is ignored too.
    Tap({400, 600});
    Input::Press(1, {100, 600});
    Input::Release(1, {100, 600});
    RunFrames(2);
    EXPECT_THAT(Heard(), IsEmpty());

    // At a width of 1080 the left half reaches to 540, so the same point at 400 is now inside.
    Screen::SetMetrics({.size = {1080, 1170}});
    Tap({400, 600});
    EXPECT_THAT(Heard(), ElementsAre("down", "tap", "up"));
}

TEST_F(TouchInput, AFingerThatIsAlreadyDownIsHeardWhenInputComesOn)
{
    Listen();
    TouchInputHandler::INSTANCE->SetActive(false);
    TouchInputHandler::INSTANCE->SetActiveWithDelay(true, 0.5f);
    FingerDown(Middle);
    RunSeconds(0.4f);
    EXPECT_THAT(Heard(), IsEmpty());
    RunSeconds(0.2f);
    // The finger went down while input was off, and its "down" is reported once the 0.5 seconds
    // are over.
    EXPECT_THAT(Heard(), ElementsAre("down"));
}

TEST_F(TouchInput, TwoFingersPinchAndTurn)
{
    TouchManager& touches = Listen(R"(, "overrideDoubleTouchMode": false, "useTwoFingerTouch": true)");
    std::vector<float> pinches;
    std::vector<float> turns;
    touches.OnPinchHeld.Add(this, [&](float distance) { pinches.push_back(distance); });
    touches.OnTurnHeld.Add(this, [&](float angle) { turns.push_back(angle); });

    Input::Press(0, Middle);
    Input::Press(1, Middle + Vec2(100, 0));
    // The distance goes 100, 110, 110.05, 110.05. The step of 10 is reported and the one of 0.05
    // is too small; the last move turns the pair by -90 degrees at the same distance.
    for (const Vec2& second : {Vec2(100, 0), Vec2(110, 0), Vec2(110.05f, 0), Vec2(0, -110.05f)}) {
        Input::Move(1, Middle + second);
        RunFrames();
    }
    EXPECT_THAT(pinches, ElementsAre(10));
    // Turns are reported as degrees times Pi / 2, so -90 arrives as about -141.4.
    EXPECT_THAT(turns, ElementsAre(testing::FloatNear(-90 * Math::Pi / 2, 0.01f)));
    EXPECT_THAT(Heard(), IsEmpty());
}

} // namespace

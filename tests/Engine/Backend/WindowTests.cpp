/*
 * Feeds made-up SDL events to a window on the offscreen driver and reads what comes of them in
 * Input, Keyboard, Application and Screen. An event goes through SDL's queue to the fixture's
 * WindowEvents, and a frame then runs before the result is read. The viewport and pacer tests need
 * no window: they check arithmetic on sizes and times.
 */
#include "Engine/Backend/FramePacer.h"
#include "Engine/Backend/Window.h"
#include "Engine/Backend/WindowEvents.h"
#include "Engine/Core/System/Application.h"
#include "Engine/Core/System/Screen.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/Keyboard.h"
#include "support/Test.h"

#include <SDL.h>

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

namespace {

auto IsTouch(int fingerId, TouchPhase phase, Vec2 position)
{
    // Positions may be off by a pixel, and the fourth field is left unchecked.
    return FieldsAre(fingerId, phase, IsNear(position, 1), testing::_);
}

/// A window too wide for the game, which shows in the 300 pixels from 250 to 550.
class WideWindow : public testing::Test {
protected:
    WideWindow()
    {
        // SDL reads the driver's name when its video starts, so this must come before the window
        // opens.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        Window::Open({.size = {800, 400}});
        // Takes up the events that opening the window queued, so that they do not mix with a
        // test's first event.
        _events.Poll();
    }

    ~WideWindow() override { Window::Close(); }

    /// The touches of the frame after the event.
    std::vector<Touch> Send(SDL_Event event)
    {
        SDL_PushEvent(&event);
        _events.Poll();
        RunFrames();
        return {Input::Touches().begin(), Input::Touches().end()};
    }

    std::vector<Touch> Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT)
    {
        return Send({.button = {.type = type, .button = button, .x = x, .y = y}});
    }

    std::vector<Touch> Finger(Uint32 type, SDL_FingerID finger, float x, float y)
    {
        // SDL gives finger positions as fractions of the window: x 0.5 is pixel 400 of 800, which
        // is 150 within the game.
        return Send({.tfinger = {.type = type, .touchId = 1, .fingerId = finger, .x = x, .y = y}});
    }

    std::vector<Touch> Tell(Uint8 change) { return Send({.window = {.type = SDL_WINDOWEVENT, .event = change}}); }

private:
    WindowEvents _events;
};

} // namespace

TEST(Viewport, IsAnUprightScreenInTheMiddleOfAnyWindow)
{
    EXPECT_EQ(Viewport::PortraitWithin({540, 1170}), (Viewport{{0, 0}, {540, 1170}}));
    // Too wide: the width is cut to 3/4 of the height, 1080 * 3 / 4 = 810, and (1920 - 810) / 2 =
    // 555 is left on either side.
    EXPECT_EQ(Viewport::PortraitWithin({1920, 1080}), (Viewport{{555, 0}, {810, 1080}}));
    // Too tall: the height is cut to 7/3 of the width, 90 * 7 / 3 = 210, leaving 400 above and
    // below.
    EXPECT_EQ(Viewport::PortraitWithin({90, 1010}), (Viewport{{0, 400}, {90, 210}}));
    // A side of zero still gives a viewport of one pixel.
    EXPECT_EQ(Viewport::PortraitWithin({0, 1}), (Viewport{{0, 0}, {1, 1}}));
}

TEST_F(WideWindow, TheLeftButtonIsFingerZeroWhenItGoesDownOverTheGame)
{
    EXPECT_EQ(Screen::Size(), Vec2(300, 400));
    EXPECT_THAT(Mouse(SDL_MOUSEBUTTONDOWN, 100, 100), IsEmpty());
    EXPECT_THAT(Mouse(SDL_MOUSEBUTTONDOWN, 300, 100, SDL_BUTTON_RIGHT), IsEmpty());

    // SDL counts y downwards from the top and touches count it upwards: x is 300 - 250 = 50, y is
    // 400 - 100 = 300.
    EXPECT_THAT(Mouse(SDL_MOUSEBUTTONDOWN, 300, 100), ElementsAre(IsTouch(0, TouchPhase::Began, {50, 300})));
    EXPECT_THAT(Send({.motion = {.type = SDL_MOUSEMOTION, .x = 260, .y = 390}}),
                ElementsAre(IsTouch(0, TouchPhase::Moved, {10, 10})));
    // A touch that began over the game goes on outside it, so its x may be negative: 200 - 250 =
    // -50.
    EXPECT_THAT(Mouse(SDL_MOUSEBUTTONUP, 200, 390), ElementsAre(IsTouch(0, TouchPhase::Ended, {-50, 10})));
}

TEST_F(WideWindow, ANewFingerTakesTheLowestFreeId)
{
    Finger(SDL_FINGERDOWN, 907, 0.5f, 0.5f);
    Finger(SDL_FINGERDOWN, 908, 0.5f, 0.25f);
    // A hovering mouse must not drag the finger that has its id.
    EXPECT_THAT(Send({.motion = {.type = SDL_MOUSEMOTION, .x = 260, .y = 390}}).at(0).position, IsNear(Vec2(150, 200)));

    // Lifting 907 frees id 0 while 908 keeps id 1, so 909 becomes 0 although it came last.
    Finger(SDL_FINGERUP, 907, 0.5f, 0.5f);
    EXPECT_THAT(Finger(SDL_FINGERDOWN, 909, 0.5f, 0.75f),
                ElementsAre(IsTouch(1, TouchPhase::Stationary, {150, 300}), IsTouch(0, TouchPhase::Began, {150, 100})));
}

TEST_F(WideWindow, LosingFocusCancelsTheTouchesAndMinimisingPauses)
{
    Mouse(SDL_MOUSEBUTTONDOWN, 300, 100);
    EXPECT_THAT(Tell(SDL_WINDOWEVENT_FOCUS_LOST), ElementsAre(IsTouch(0, TouchPhase::Canceled, {50, 300})));
    EXPECT_FALSE(Application::IsFocused());
    EXPECT_FALSE(Application::IsPaused());

    Tell(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(Application::IsPaused());
    Tell(SDL_WINDOWEVENT_RESTORED);
    Tell(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_TRUE(Application::IsFocused());
    EXPECT_FALSE(Application::IsPaused());

    Send({.type = SDL_QUIT});
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(WideWindow, TextAndEditingKeysLastOneFrame)
{
    Keyboard::SetTextWanted(true);
    // The wish for text reaches SDL only here.
    Window::Synchronize();
    EXPECT_TRUE(SDL_IsTextInputActive());

    Send({.text = {.type = SDL_TEXTINPUT, .text = "é"}});
    ASSERT_EQ(Keyboard::Strokes().size(), 1u);
    EXPECT_EQ(Keyboard::Strokes()[0].text, "é");
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_BACKSPACE}}});
    ASSERT_EQ(Keyboard::Strokes().size(), 1u);
    EXPECT_EQ(Keyboard::Strokes()[0].key, Key::Backspace);
    // A letter's key press makes no stroke, and the Backspace of the frame before is gone.
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_a}}});
    EXPECT_TRUE(Keyboard::Strokes().empty());
}

TEST_F(WideWindow, KeepsTheScreenAwakeOnlyWhenAsked)
{
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
    Screen::SetSleepMode(SleepMode::NeverSleep);
    Window::Synchronize();
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
}

TEST(FramePacer, KeepsItsRateThroughLateWakingAndDoesNotCatchUpAfterAStall)
{
    const FramePacer::Clock::time_point start(1h);
    FramePacer pacer;
    EXPECT_EQ(pacer.NextFrame(start, 50), start);
    EXPECT_EQ(pacer.NextFrame(start + 5ms, 50), start + 20ms);
    // At 50 frames a second the step is 20 ms. Waking 13 ms late leaves the next frame at 40, not
    // 53, so lateness does not add up.
    EXPECT_EQ(pacer.NextFrame(start + 33ms, 50), start + 40ms);

    // The frame due at 60 ms is long past, so the pacer starts afresh from now instead of running
    // the missed ones.
    EXPECT_EQ(pacer.NextFrame(start + 900ms, 50), start + 900ms);
    // The new rate counts from the last frame: 900 + 1000 / 25 = 940.
    EXPECT_EQ(pacer.NextFrame(start + 905ms, 25), start + 940ms);
}

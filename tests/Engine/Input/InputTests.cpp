/*
 * Queues input between frames and checks the touches that the following frames report. A finger
 * goes through at most one phase per frame, so quick events are spread over later frames instead
 * of being merged away.
 */
#include "support/Test.h"

#include "Engine/Input/Input.h"

namespace {

/// Each of the next frames' touches as "finger phase x".
std::vector<std::string> Watch(int frameCount)
{
    // A frame without touches leaves its string empty.
    std::vector<std::string> frames(frameCount);
    for (std::string& frame : frames) {
        RunFrames();
        for (const Touch& touch : Input::Touches())
            frame += fmt::format("{} {} {};", touch.fingerId, EnumName(touch.phase), touch.position.x);
    }
    return frames;
}

TEST(Input, NoTapOrFlickBetweenTwoFramesIsLost)
{
    Input::Press(0, {1, 0});
    Input::Release(0, {1, 0});
    Input::Press(0, {2, 0});
    Input::Move(0, {5, 0});
    // Moves that wait together become one: 5 is skipped and the touch is reported at 9.
    Input::Move(0, {9, 0});
    Input::Release(0, {9, 0});
    EXPECT_THAT(Watch(6),
                testing::ElementsAre("0 Began 1;", "0 Ended 1;", "0 Began 2;", "0 Moved 9;", "0 Ended 9;", ""));
}

TEST(Input, FingersAreFollowedApartAndAHoveringMouseIsNoTouch)
{
    // Finger 0 moves without a press, so no touch may come of it.
    Input::Move(0, {7, 0});
    Input::Press(1, {1, 0});
    Input::Press(2, {2, 0});
    Input::Cancel(1);
    EXPECT_THAT(Watch(3),
                testing::ElementsAre("1 Began 1;2 Began 2;", "1 Canceled 1;2 Stationary 2;", "2 Stationary 2;"));
}

} // namespace

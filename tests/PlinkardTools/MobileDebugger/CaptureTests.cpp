/*
 * Feeds simulated touches to the capture helpers: the static finger state and events, the hand
 * drawn at the touch, and the camera moved by drags and swipes. Each test spawns its component,
 * plays a gesture, and reads back the events heard, the place on the screen or the transform.
 * Positions are in screen pixels with y growing upwards, so a swipe towards a smaller y is DOWN.
 */
#include "Engine/Input/Input.h"
#include "PlinkardTools/MobileDebugger/Capture/MobileInputs.h"
#include "PlinkardTools/MobileDebugger/Capture/UACam.h"
#include "PlinkardTools/MobileDebugger/Capture/UAHand.h"
#include "PlinkardTools/MobileDebugger/MobileDebugger.h"
#include "support/Gestures.h"
#include "support/TestScreen.h"

using namespace PlinkardTools::MobileDebugger;
using Finger = PlinkardTools::MobileInputs::MobileInputs;
using testing::ElementsAre;

namespace {

Ref<UAHand> SpawnHand()
{
    const auto hand = Spawn(R"({"template": "UI/Promo/Hand"})")->GetComponentInChildren<UAHand>();
    RunFrames();
    return hand;
}

// The fixture bears the name of the class under test, so the tests reach that class through the
// alias Finger. As an Owner it can itself be the listener that the events are added for.
class MobileInputs : public testing::Test, public Owner {
protected:
    MobileInputs()
    {
        SpawnHand();
        Finger::onTap.Add(this, [this] { heard += "tap "; });
        Finger::onUp.Add(this, [this] { heard += "up "; });
        Finger::onSwipe.Add(this, [this](const auto& swipe) { heard += EnumName(swipe.direction) + " "; });
    }

    static constexpr Vec2 Start{100, 700};
    // The events in the order they came, each followed by a space.
    std::string heard;
};

TEST_F(MobileInputs, ASwipeIsLongAndQuickEnough)
{
    struct Case {
        Vec2 way;
        int frames;
        std::string heard;
    };
    // Length and time both decide: 500 pixels are enough and 400 are not, 50 frames are quick
    // enough and 90 are not. The tap is heard in each case, since it comes with the press, before
    // it is known whether a swipe will follow.
    const Case cases[] = {{{600, 0}, 50, "tap RIGHT up "},
                          {{600, 0}, 90, "tap up "},
                          {{400, 0}, 6, "tap up "},
                          {{0, -500}, 6, "tap DOWN up "},
                          {{0, 0}, 1, "tap up "}};
    for (const Case& each : cases) {
        Swipe(Start, Start + each.way, each.frames);
        // The exchange also empties the record, so the next case starts from nothing.
        EXPECT_EQ(std::exchange(heard, {}), each.heard) << each.frames << " frames";
    }
}

TEST_F(MobileInputs, OneShotEventsComeOnceAfterTheOthers)
{
    Finger::onNextTap.Add(this, [this] { heard += "nextTap "; });
    Finger::onNextSwipe.Add(this, [this] { heard += "nextSwipe "; });
    Finger::onNextUp.Add(this, [this] { heard += "nextUp "; });

    // The first swipe uses up the three one-shot listeners, each called right after the lasting
    // one of its kind; the second swipe reaches the lasting ones alone.
    Swipe(Start, Start + Vec2(600, 0));
    Swipe(Start, Start + Vec2(600, 0));
    EXPECT_EQ(heard, "tap nextTap RIGHT nextSwipe up nextUp tap RIGHT up ");
}

TEST_F(MobileInputs, EachFrameTellsOfTheFirstFinger)
{
    const auto flags = [] { return std::array{Finger::down, Finger::hold, Finger::up}; };
    FingerDown(Start);
    EXPECT_THAT(flags(), ElementsAre(true, true, false));

    // A second finger must change neither the flags nor the positions, and must not add a tap.
    Input::Press(7, {5, 5});
    FingerTo(Start + Vec2(30, 40));
    EXPECT_THAT(flags(), ElementsAre(false, true, false));
    EXPECT_THAT(Finger::movement, IsNear(Vec2(30, 40)));
    // The movement (30, 40) has length 50, which makes its unit vector (0.6, 0.8).
    EXPECT_THAT(Finger::direction, IsNear(Vec2(0.6f, 0.8f)));
    EXPECT_THAT(Finger::downPosition, IsNear(Start));
    EXPECT_EQ(heard, "tap ");
}

TEST(UAHand, JumpsToAPressAndTrailsTheFingerAtOnePaceInSlowMotionButNotInAPause)
{
    const auto hand = SpawnHand();
    hand->Speed = 15;
    hand->Size = 3;
    // Of the 200 pixels that the finger moves, the hand has covered 50 both at full time scale and
    // at a tenth of it, and none at 0. The jump to a new press happens even at 0.
    for (const auto& [timeScale, reached] : {std::pair{1.0f, 150}, {0.1f, 150}, {0.0f, 100}}) {
        Time::SetScale(timeScale);
        FingerDown({100, 300});
        EXPECT_THAT(ScreenPointOf(hand->GetSceneObject()), IsNear(Vec2(100, 300), 0.01f));
        EXPECT_TRUE(hand->Animator->GetBool("Down"));

        FingerTo({300, 300});
        EXPECT_THAT(ScreenPointOf(hand->GetSceneObject()), IsNear(Vec2(reached, 300), 0.01f)) << timeScale;
        FingerUp();
        EXPECT_FALSE(hand->Animator->GetBool("Down"));
    }
    EXPECT_THAT(hand->Self->LocalScale(), IsNear(Vec3(3)));
}

TEST(UAHand, ItsLooksWrapRoundAndEachPutsItsFingertipOnTheTouch)
{
    TestScreen screen({270, 585});
    const auto hand = SpawnHand();
    FingerDown({100, 400});
    RunSeconds(0.2f);

    hand->Previous();
    EXPECT_EQ(hand->Index, 3);
    // Picks the look at index 3, as looks are numbered from 1 here; that is why the Next below
    // wraps round to assets[0].
    hand->Hand(4);
    screen.Render();
    EXPECT_THAT(screen.Pixel(100, 400), IsNear(Color{0.78f, 0.88f, 0.71f, 1}, 0.05f)) << "the zombie's nail";

    hand->Next();
    EXPECT_EQ(hand->HandImage->GetSprite(), hand->assets[0].sprite);
}

TEST(UAHand, TheInspectorsCommandsFreezeItAndHideItsCircle)
{
    const auto hand = SpawnHand();
    MobileDebugger::Scan(MobileDebugger::Monos());
    const MobileDebugger::Minion& commands = MobileDebugger::Minions().at(0);
    EXPECT_EQ(commands.fields.size(), 4);
    EXPECT_EQ(commands.methods.size(), 2);

    FingerDown({100, 300});
    // Writing the fields directly runs none of their change handlers. A field's description holds
    // the name of its handler, so the test invokes the first two by that name, as the inspector
    // would after an edit.
    hand->Active = hand->Circle = false;
    hand->Invoke(commands.fields[0].attribute.description, 0);
    hand->Invoke(commands.fields[1].attribute.description, 0);
    FingerTo({300, 300}, 5);

    EXPECT_FALSE(hand->Animator->GetBool("Down"));
    EXPECT_THAT(ScreenPointOf(hand->GetSceneObject()), IsNear(Vec2(100, 300), 0.01f));
    EXPECT_FALSE(hand->CircleRectTransform->GetSceneObject().IsActiveSelf());
}

TEST(UACam, BecomesTheMainCameraPansAgainstTheFingerAndTurnsBySwipes)
{
    Spawn(R"({"components": {"TouchInputHandler": {"autoEnabledOnStart": true,
        "Settings": {"type": "TouchManagerSettings", "swipeMinLength": 100}}}})");
    const auto camera = Spawn(R"({"components": {
        "Transform": {"rotation": [0, 90, 0]}, "Camera": {}, "UACam": {"panSensitivity": 2}}})");
    RunFrames();
    EXPECT_EQ(Camera::Main(), camera->GetComponent<Camera>());

    const Vec2 middle{270, 600};
    // At a yaw of 90 degrees the camera's right is -z, so a finger moving 60 right sends it 2
    // towards +z, and 30 up sends it 1 down. The drag is about 67 pixels long, below the
    // swipeMinLength of 100, so it does not turn the camera.
    Drag(middle, middle + Vec2(60, 30));
    EXPECT_THAT(camera->GetTransform().Position(), IsNear(Vec3(0, -1, 2)));

    struct Case {
        Vec2 way;
        Vec3 angles;
    };
    // The turns add up from case to case, 10 degrees for each swipe, and the last one is back at
    // the starting rotation.
    for (const auto& [way, angles] :
         {Case{{0, 200}, {10, 90, 0}}, {{200, 0}, {10, 100, 0}}, {{0, -200}, {0, 100, 0}}, {{-200, 0}, {0, 90, 0}}}) {
        Swipe(middle, middle + way);
        EXPECT_THAT(camera->GetTransform().Rotation(), IsNear(FromEuler(angles)));
    }
}

} // namespace

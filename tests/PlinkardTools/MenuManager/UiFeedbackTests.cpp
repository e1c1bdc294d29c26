/*
 * Plays floating texts, sprites, the tutorial hand and collect flights through one UiFeedback and
 * checks where they appear, how long they last and what goes back to the pools. The fixture loads
 * the feedback, ties it to an overlay camera and keeps onScreen as the balance of feedback added
 * and removed. The tests let simulated time run and compare points in the feedback's own
 * rectangle, where a viewport point is that fraction of its size.
 */
#include "Engine/Animation/Animator.h"
#include "PlinkardTools/MenuManager/Feedback/CollectFeedback.h"
#include "PlinkardTools/MenuManager/Feedback/TutorialHandFeedback.h"
#include "PlinkardTools/MenuManager/Feedback/UiFeedback.h"
#include "PlinkardTools/MenuManager/ScreenSpaceCamera.h"
#include "support/Test.h"

using namespace PlinkardTools::Menus;
using namespace PlinkardTools::Menus::Animations;

namespace {

class UiFeedbackTest : public testing::Test {
protected:
    void SetUp() override
    {
        const auto overlay = Spawn(R"({"components": {"Transform": {"position": [0, 500, 0]}, "ScreenSpaceCamera": {},
            "Camera": {"orthographic": true, "renderType": "Overlay", "cullingMask": 32}}})");
        Spawn(R"({"components": {"Camera": {"orthographic": true}}})")
            ->GetComponent<Camera>()
            ->stack.push_back(overlay->GetComponent<Camera>());
        feedback = Instantiate(Resources::Load<UiFeedback>("UI/Feedback/UiFeedback"));
        // The overlay spawned above carries the ScreenSpaceCamera, so it has to exist before its
        // instance is asked for here.
        feedback->Initialize(ScreenSpaceCamera::Instance());
        feedback->FeedbackAdded.Add(feedback.Get(), [this] { ++onScreen; });
        feedback->FeedbackRemoved.Add(feedback.Get(), [this] { --onScreen; });
        data = Asset::Create<UiFeedbackData>();
        data->Prefab = Resources::Load<SceneObject>("UI/Feedback/FloatingText");
        RunFrames();
    }

    Vec2 PointOf(Ref<Graphic> graphic) const
    {
        return feedback->GetPositionFromRectTransform(graphic->GetRectTransform());
    }

    Ref<UiFeedback> feedback;
    Ref<UiFeedbackData> data;
    int onScreen = 0;
};

} // namespace

TEST_F(UiFeedbackTest, EveryFormStartsAtItsPointAndGoesBackToThePool)
{
    const Vec2 viewport{0.5f, 0.75f};
    // With x 0 and y 2.5 the chest appears at viewport (0.5, 0.75), which takes a view ten units
    // tall centred on the origin: 2.5 / 10 + 0.5 = 0.75. The icon's anchors name the same point,
    // so the eight forms must agree.
    Transform& chest = Spawn(R"({"components": {"Transform": {"position": [0, 2.5, 5]}}})")->GetTransform();
    const auto menu = Spawn(R"({"components": {"RectTransform": {}, "Canvas": {}},
        "children": [{"name": "Icon", "components": {"RectTransform": {"anchors": [0.5, 0.75, 0.5, 0.75]}}}]})");
    RunFrames();
    const RectTransform& icon = RectTransform::Of(menu->GetTransform().Child(0));

    const auto text = feedback->GetText();
    const auto sprite = feedback->GetSprite();
    const Ref<Text> first = text.PlayFromViewport(viewport, 250);
    const Ref<Graphic> shown[] = {first,
                                  text.PlayFromWorld(chest.Position(), "A"),
                                  text.PlayFromTransform(chest, "B"),
                                  text.PlayFromRectTransform(icon, "C"),
                                  sprite.PlayFromViewport(viewport),
                                  sprite.PlayFromWorld(chest.Position()),
                                  sprite.PlayFromTransform(chest),
                                  sprite.PlayFromRectTransform(icon)};
    for (const Ref<Graphic> graphic : shown)
        EXPECT_THAT(PointOf(graphic), IsNear(viewport * feedback->Size(), 0.5f)) << graphic->Name();
    EXPECT_EQ(first->GetText(), "250");
    EXPECT_EQ(onScreen, 8);

    RunSeconds(1.3f);
    EXPECT_EQ(onScreen, 0);
    EXPECT_FALSE(first->IsActiveAndEnabled());
    // The pool hands out the instance that has been idle longest, and the first text played was
    // the first to go back.
    EXPECT_EQ(text.PlayFromViewport(viewport, 1), first);
}

TEST_F(UiFeedbackTest, StaysOnScreenLagsAtItsTopSpeedAndFadesAtTheEnd)
{
    // At scale 0 the label must still move and fade, so the feedback has to run on unscaled time.
    Time::SetScale(0);
    data->Velocity = {0, 200};
    data->FadeOutDuration = 0.25f;
    data->FollowInScreen = true;
    // A viewport x of -1 lies off the left edge. FollowInScreen holds the label inside, at half
    // its group's width from that edge.
    const Ref<Text> label = feedback->GetText().PlayFromViewport({-1, 0.5f}, "Hi", data);
    const auto group = label->GetComponentInParent<CanvasGroup>();
    const Vec2 start{RectTransform::Of(*group).Size().x / 2, feedback->Height() / 2};
    RunSeconds(0.7f);
    // A velocity of 200 has taken the target 140 up after 0.7 s, but the label is 70 up: it trails
    // at about 100 a second.
    EXPECT_THAT(PointOf(label), IsNear(start + Vec2(0, 70), 4));
    EXPECT_EQ(group->Alpha(), 1);
    // This makes 0.875 s, halfway through a fade of 0.25 s that ends at 1 s, hence an alpha near
    // 0.5.
    RunSeconds(0.175f);
    EXPECT_NEAR(group->Alpha(), 0.5f, 0.1f);
    RunSeconds(0.2f);
    // At the end the label is put on its target, 200 for one second of velocity, and not left
    // where the lag had it.
    EXPECT_THAT(PointOf(label), IsNear(start + Vec2(0, 200), 0.5f));
    EXPECT_EQ(group->Alpha(), 0);
}

TEST_F(UiFeedbackTest, FollowsAnObjectAndStaysWhereItWasDestroyed)
{
    // Fast enough to reach the mob within the two frames before it is destroyed, so that lag plays
    // no part in the result.
    data->MaxFollowSpeed = 1e5f;
    const auto mob = SceneObject::Create("Mob");
    const Ref<Text> label = feedback->GetText().PlayFromTransform(mob->GetTransform(), 7, data);
    mob->GetTransform().SetPosition({0, 2.5f, 0});
    RunFrames(2);
    Destroy(mob);
    RunSeconds(1.1f);
    EXPECT_THAT(PointOf(label), IsNear(Vec2(0.5f, 0.75f) * feedback->Size(), 0.5f));
    EXPECT_EQ(onScreen, 0);
}

TEST_F(UiFeedbackTest, AClearedTextStillCallsBackOnceAndNoLongerDrivesItsObject)
{
    int ends = 0;
    const Ref<Text> cleared = feedback->GetText().PlayFromViewport(Vec2(0.2f), 1, data, [&] { ++ends; });
    RunSeconds(0.5f);
    // Clearing takes the text off the screen at once, but the callback still waits until the play
    // would have ended.
    feedback->ClearObjects();
    EXPECT_EQ(onScreen, 0);
    EXPECT_EQ(ends, 0);

    const Ref<Text> reused = feedback->GetText().PlayFromViewport(Vec2(0.5f), 2, data);
    EXPECT_EQ(reused, cleared);
    // This is 1.2 s after the first play and 0.7 s after the second, so the old callback has come
    // while the new text is still out. If the old play still moved the object, the text would not
    // be at the centre.
    RunSeconds(0.7f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(onScreen, 1);
    EXPECT_THAT(PointOf(reused), IsNear(feedback->Size() / 2.0f, 0.5f));
    RunSeconds(1);
    EXPECT_EQ(ends, 1);
}

TEST_F(UiFeedbackTest, TheHandSwipesAndEndsHiddenWhereItBegan)
{
    Time::SetScale(0);
    const auto hand = feedback->TutorialHand();
    hand.Teleport(Vec2(0.5f));
    const RectTransform& rect = RectTransform::Of(*FindComponent<UiTutorialHand>(Inactive::Include));
    const Vec2 start = rect.AnchoredPosition();

    int ends = 0;
    hand.SwipeLeft(300, 0.5f, [&] { ++ends; });
    RunSeconds(0.72f);
    EXPECT_THAT(rect.AnchoredPosition(), IsNear(start - Vec2(300, 0)));
    RunSeconds(0.2f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(hand.IsShowing());
    EXPECT_EQ(rect.AnchoredPosition(), start);

    // A finished swipe hides the hand but still counts as on screen until HideInstantly. The
    // second call must not bring the count to -1.
    EXPECT_EQ(onScreen, 1);
    hand.HideInstantly();
    hand.HideInstantly();
    EXPECT_EQ(onScreen, 0);
}

TEST_F(UiFeedbackTest, TheHandTapsHoldsAndFollowsUntilItsObjectGoes)
{
    const auto hand = feedback->TutorialHand();
    hand.Hold(true);
    const auto shown = FindComponent<UiTutorialHand>();
    const Transform& palm = *shown->GetTransform().Find("Hand");
    RunSeconds(0.3f);
    EXPECT_LT(palm.LocalScale().x, 0.9f);

    // The loop replaces the hold: at 1.9 s the palm is back at full size, and at 2.12 s the next
    // tap presses it.
    hand.LoopTap(1, 2);
    RunSeconds(1.9f);
    EXPECT_FALSE(hand.IsBeingHold());
    EXPECT_FLOAT_EQ(palm.LocalScale().x, 1);
    RunSeconds(0.22f);
    EXPECT_LT(palm.LocalScale().x, 0.9f);

    const auto chest = Spawn(R"({"components": {"Transform": {"position": [0, 2.5, 5]}}})");
    hand.Teleport(Vec2(0));
    hand.Follow(chest->GetTransform(), 1000);
    RunSeconds(0.3f);
    // From the corner, at a speed of 1000, the hand can have come no more than 300 in 0.3 s.
    EXPECT_LT(glm::length(RectTransform::Of(*shown).AnchoredPosition()), 300);
    Destroy(chest);
    RunSeconds(4);
    EXPECT_THAT(RectTransform::Of(*shown).AnchoredPosition(), IsNear(Vec2(0.5f, 0.75f) * feedback->Size(), 0.5f));
}

TEST(UiCollectData, TurnsCurrencyIntoACountOfIcons)
{
    const auto data = Asset::Create<UiCollectData>();
    const std::pair<float, int> cases[] = {{5, 10}, {15.5f, 10}, {26.5f, 12}, {100, 18}, {505, 55}, {20000, 100}};
    for (const auto& [currency, count] : cases)
        EXPECT_EQ(data->GetObjectsCount(currency), count) << currency;
}

TEST_F(UiFeedbackTest, ACollectFlightLandsEveryIconWhereItsEndWasLastAndLeavesNothingOut)
{
    WriteContent("Flock.asset.json", R"({"type": "UiCollectData", "_prefab": "UI/Feedback/CollectIcon"})");
    const auto chest = Spawn(R"({"components": {"Transform": {"position": [0, -2.5, 5]}}})");
    const auto purse = Spawn(R"({"components": {"Transform": {"position": [1, 0, 5]}}})");
    int landings = 0;
    // Stays -1 until onEnd runs, which then records how many icons had landed by that time.
    int landingsAtEnd = -1;
    const CollectOptions options{.collectData = Resources::Require<UiCollectData>("Flock"),
                                 .onEnd = [&] { landingsAtEnd = landings; },
                                 .onEachObjectMoveEnd = [&] { ++landings; }};
    const auto activeParts = [&] { return feedback->GetComponentsInChildren<RectTransform>().size(); };

    // Collecting 0 prewarms nothing and calls nothing back; an onEnd from this play would turn
    // landingsAtEnd into 0.
    feedback->Collect().PlayBetweenTransforms(0, chest->GetTransform(), purse->GetTransform(), options);
    EXPECT_FALSE(feedback->Collect().WasPrewarmed(*options.collectData));
    feedback->Collect().PlayBetweenTransforms(1000.0f, chest->GetTransform(), purse->GetTransform(), options);
    // The purse moves after the start and is destroyed in flight, so the icons must land at its
    // last place and not at its first.
    purse->GetTransform().SetPosition({0, 2.5f, 5});
    RunSeconds(0.2f);
    Destroy(chest);
    Destroy(purse);
    RunSeconds(0.7f);
    EXPECT_EQ(landingsAtEnd, -1);
    EXPECT_GT(onScreen, 0);

    RunSeconds(0.15f);
    EXPECT_EQ(landingsAtEnd, 100);
    EXPECT_EQ(onScreen, 0);
    for (const auto icon : feedback->GetComponentsInChildren<UiCollectObject>(Inactive::Include))
        EXPECT_THAT(PointOf(icon->GetComponent<UIImage>()), IsNear(Vec2(0.5f, 0.75f) * feedback->Size(), 0.5f));

    // Counted after a complete flight, so whatever that one left in place is in both numbers, and
    // a difference means that the second left parts active.
    const std::size_t idleParts = activeParts();
    feedback->Collect().PlayToWorld(3, RectTransform::Of(*feedback), {0, 0, 5}, options);
    RunSeconds(1.2f);
    EXPECT_EQ(activeParts(), idleParts);
}

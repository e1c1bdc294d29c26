/*
 * Plays animations on freshly spawned elements, lets simulated time pass and reads back the scale,
 * position, colour or alpha they produce. Settings go through the same path as real ones: a JSON
 * asset is written, loaded as a resource and played, which hands back an instance that can be
 * stopped or observed. The timing tests use a one second linear scale from 0 to 1, so the scale
 * read is the share of time gone by. The last tests cover the components that play animations by
 * themselves, the rotator and the animations built directly in code.
 */
#include "Engine/UI/Text/Text.h"
#include "PlinkardTools/MenuManager/Animations/AnimationLiteral.h"
#include "PlinkardTools/MenuManager/Animations/AnimationPlayer.h"
#include "PlinkardTools/MenuManager/Animations/AnimationService.h"
#include "support/Test.h"

using namespace PlinkardTools::Menus::Animations;

namespace {

// The goal is given outright instead of being taken from the element, so a pass ends at 1 whatever
// scale the element had before.
constexpr auto Grow =
    R"({"type": "AnimationScaleModule", "_fromScale": 0, "_useInitialScaleAsTo": false, "_toScale": 1})";

/// A second long and linear, so that with `Grow` an element's scale is its progress.
Ref<AnimationSettings> MakeAnimation(std::string_view fields = "", std::string_view module = Grow)
{
    // Counts across every test in the process, so no two calls write or load the same asset name.
    static int count = 0;
    const std::string name = fmt::format("Animation{}", count++);
    // `fields` lands in front of another key, so when it isn't empty it must end with a comma.
    // `module` must be a whole JSON object.
    WriteContent(
        name + ".asset.json",
        fmt::format(R"({{"type": "AnimationSettings", {} "_curve": "linear", "_modules": [{}]}})", fields, module));
    return Resources::Load<AnimationSettings>(name);
}

Ref<RectTransform> MakeElement()
{
    // The values are starting points for the table of modules below: a height of 20, an alpha of
    // 0.8 and pure red. The letters lie outside ASCII, so the number of characters differs from
    // the number of bytes.
    return Spawn(
               R"({"components": {"RectTransform": {"at": [10, 20], "size": [300, 100]}, "CanvasGroup": {"alpha": 0.8},
        "Text": {"text": "Éééééééééé", "color": "#FF0000"}}})")
        ->GetComponent<RectTransform>();
}

} // namespace

TEST(AnimationService, PlaysOnceInRealTimeAndFreesTheElementBeforeItsCallback)
{
    // With game time stopped, only an animation that runs on real time can make progress here.
    Time::SetScale(0);
    const auto element = MakeElement();
    int ends = 0;
    // Adds one only if the element is already free when the callback runs, so a final count of 1
    // proves both the order and the single call.
    MakeAnimation(R"("_delay": 0.5,)")->Play(element, [&] { ends += !AnimationService::IsAnimated(element); });
    // The start pose is applied by Play itself, before the delay has passed.
    EXPECT_EQ(element->LocalScale().x, 0);
    RunSeconds(1);
    // One second less the delay of 0.5 leaves half of the pass, with some slack for the length of
    // a frame.
    EXPECT_NEAR(element->LocalScale().x, 0.5f, 0.04f);
    RunSeconds(0.6f);
    EXPECT_EQ(element->LocalScale().x, 1);
    EXPECT_EQ(ends, 1);
}

TEST(AnimationService, ANewAnimationEndsTheOldAtItsEndPoseWithoutItsCallback)
{
    const auto element = MakeElement();
    int stops = 0;
    const auto old = MakeAnimation()->Play(element, [] { FAIL(); });
    old->Stopped.Add(&Owner::Process(), [&] { ++stops; });
    RunSeconds(0.3f);
    const auto next = MakeAnimation()->Play(element);
    EXPECT_EQ(stops, 1);
    // The old animation is put at its end before the new one records its initial state. Otherwise
    // the new one would remember a scale of about 0.3 as the place to return to.
    EXPECT_EQ(next->InitialState().LocalScale(), Vec3(1));
    // A handle to an animation that has been replaced must not stop its successor on the same
    // element.
    old->Stop();
    EXPECT_TRUE(AnimationService::IsAnimated(element));
    RunSeconds(1.2f);
}

TEST(AnimationService, APingPongStartsReversedAndReportsOnlyItsFirstPass)
{
    const auto element = MakeElement();
    int ends = 0;
    MakeAnimation(R"("_playBackType": "PingPong",)")->Play(element, [&] { ++ends; });
    RunSeconds(0.25f);
    // The first pass runs backwards from 1 to 0, so the samples at 0.25, 1.25 and 2.25 seconds
    // read 0.75, 0.25 and 0.75.
    for (const float expected : {0.75f, 0.25f, 0.75f}) {
        EXPECT_NEAR(element->LocalScale().x, expected, 0.06f);
        RunSeconds(1);
    }
    EXPECT_EQ(ends, 1);
    AnimationService::StopAllAnimations();
    RunFrames(5);
    EXPECT_EQ(element->LocalScale().x, 1);
}

TEST(AnimationService, ADestroyedElementEndsQuietlyAndCannotBePlayedOn)
{
    const auto element = MakeElement();
    MakeAnimation()->Play(element, [] { FAIL(); });
    Destroy(element->GetSceneObject());
    RunSeconds(1.2f);
    ExpectLog("Trying to animate a null RectTransform...", LogType::Warning);
    EXPECT_FALSE(MakeAnimation()->Play(element));
}

TEST(AnimationService, ASequenceGivesALoopOnePassAndCallsBackAfterEachStep)
{
    const auto element = MakeElement();
    std::vector<int> endTimes;
    const Action note = [&] { endTimes.push_back(Math::RoundToInt(Time::Now())); };
    // Callbacks pair with animations by position, and the empty one is skipped. The loop is cut to
    // a single pass, so the steps end at 1, 2 and 3 seconds and only the first and last are noted.
    AnimationService::Play(element, {MakeAnimation(R"("_playBackType": "Loop",)"), MakeAnimation(), MakeAnimation()},
                           std::vector<Action>{note, {}, note});
    RunSeconds(4);
    EXPECT_THAT(endTimes, testing::ElementsAre(1, 3));
    EXPECT_FALSE(AnimationService::IsAnimated(element));
}

TEST(AnimationService, AFadeReplacesTheOneBeforeIt)
{
    const auto group = MakeElement()->GetComponent<CanvasGroup>();
    AnimationService::Instance()->FadeIn(group, 1, [] { FAIL(); });
    RunSeconds(0.5f);
    EXPECT_NEAR(group->Alpha(), 0.5f, 0.03f);
    bool hasEnded = false;
    // A duration of 0 finishes inside the call, so the callback has run before the next line. The
    // second that follows shows that the dropped fade no longer raises the alpha.
    AnimationService::Instance()->FadeOut(group, 0, [&] { hasEnded = true; });
    EXPECT_TRUE(hasEnded);
    RunSeconds(1);
    EXPECT_EQ(group->Alpha(), 0);
}

TEST(AnimationModules, EachDrivesItsPropertyAndPutsItBack)
{
    using Read = float (*)(RectTransform&);
    const Read y = [](RectTransform& rt) { return rt.AnchoredPosition().y; };
    const Read scaleY = [](RectTransform& rt) { return rt.LocalScale().y; };
    const Read red = [](RectTransform& rt) { return rt.GetComponent<Text>()->GetColor().r; };
    // `fields` is spliced in right after the type key, so it starts with the module's name and may
    // carry more keys.
    struct Case {
        const char* fields;
        Read read;
        // The value at a progress of 0.125. A scale from 9 to 1 gives 9 - 8 * 0.125 = 8, and
        // leaving downwards by 80 from a height of 20 gives 20 - 10 = 10.
        float atAnEighth;
        // Where this is false, the value must stay as the update left it after the stop.
        bool restores = true;
    };
    const Case cases[] = {
        {R"("AnimationBounceModule", "amount": 0.8, "direction": "SquashHorizontal")", scaleY, 0.9f, false},
        {R"("AnimationScaleModule", "_fromScale": 9)", scaleY, 8},
        {R"("AnimationSpinModule", "_to": 80)", [](RectTransform& rt) { return rt.LocalEulerAngles().z; }, 10},
        {R"("AnimationSwerveModule", "_fromInitialPosition": true)", y, 70},
        {R"("AnimationTranslateModule")", y, 195},
        {R"("AnimationTranslateModule", "_direction": "Bottom", "_type": "Out", "_absolute": true, "_offset": 80)", y,
         10},
        {R"("AnimationColorModule")", red, 0.125f},
        {R"("AnimationColorModule", "_mode": "Gradient", "_gradient": ["#FFFFFF", "#000000"])", red, 0.875f},
        {R"("AnimationFadeModule")", [](RectTransform& rt) { return rt.GetComponent<CanvasGroup>()->Alpha(); }, 0.1f},
        {R"("AnimationFadeModule", "_type": "Graphic")",
         [](RectTransform& rt) { return rt.GetComponent<Text>()->Alpha(); }, 0.125f},
        {R"("AnimationTextAppearModule")",
         [](RectTransform& rt) -> float { return rt.GetComponent<Text>()->MaxVisibleCharacters(); }, 2},
    };
    for (const auto& [fields, read, atAnEighth, restores] : cases) {
        SCOPED_TRACE(fields);
        const auto element = MakeElement();
        const float initial = read(*element);
        const auto instance = MakeAnimation("", fmt::format(R"({{"type": {}}})", fields))->Play(element);
        // Calling the update directly sets the progress exactly, with no frame in between, which
        // is why the tolerance can be so small.
        instance->Settings()->UpdateCallback(*instance, 0.125f);
        EXPECT_NEAR(read(*element), atAnEighth, 1e-3f);
        instance->Stop(true);
        EXPECT_NEAR(read(*element), restores ? initial : atAnEighth, 1e-3f);
    }
}

TEST(AnimationComponents, PlayWhileEnabledAndLeaveTheEndPose)
{
    const auto object = Spawn(R"({"components": {"RectTransform": {},
        "AnimationPlayer": {"AnimationToPlay": "UI/Animations/PopIn"},
        "AnimationDispatcher": {"Dispatch": [{"Target": "./A"}, {"Target": "./A", "Setting": "UI/Animations/Pulse"}]}},
        "children": [{"name": "A", "components": {"RectTransform": {}}}, {"name": "B", "components": {"RectTransform": {},
            "AnimationSequencePlayer": {"AnimationsToPlay": ["UI/Animations/SlideUp", "UI/Animations/FadeIn",
                "UI/Animations/Refuse", "UI/Animations/Bounce"]}}}]})");
    const Transform& root = object->GetTransform();
    int ends = 0;
    root.Child(1).GetComponent<AnimationSequencePlayer>()->OnEndCallBack.Add(object.Get(), [&] { ++ends; });
    // The player has started during the spawn, before any frame has run, and holds the first pose
    // of its animation.
    EXPECT_EQ(root.LocalScale().x, 0);
    object->GetComponent<AnimationPlayer>()->SetEnabled(false);
    EXPECT_EQ(root.LocalScale().x, 1);

    RunSeconds(1.8f);
    EXPECT_EQ(ends, 1);
    // The dispatcher's pulse is still running on the first child, so its scale is above the
    // resting 1 until the parent is deactivated.
    EXPECT_GT(root.Child(0).LocalScale().x, 1.03f);
    object->SetActive(false);
    EXPECT_EQ(root.Child(0).LocalScale().x, 1);
}

TEST(AutoRotator, FollowsTheClockOfItsMode)
{
    Time::SetScale(0.5f);
    // One real second is half a game second at this scale, so the two scaled clocks turn 30
    // degrees while the unscaled one turns 60.
    for (const auto& [mode, degrees] : {std::pair{"FixedTime", 30}, {"Time", 30}, {"UnscaledTime", 60}}) {
        const auto object = Spawn(fmt::format(R"({{"components": {{"AutoRotator": {{"_mode": "{}"}}}}}})", mode));
        RunSeconds(1);
        EXPECT_NEAR(object->GetTransform().LocalEulerAngles().z, degrees, 2) << mode;
    }
}

TEST(AnimationLiteral, ResumesWhereItPausedAndEndsExactlyOnItsGoal)
{
    Transform& target = MakeElement()->GetTransform();
    const auto literal = AnimationLiteral::Scale(target, Vec3(3), 1, Curve::Linear());
    Vec3 scaleAtEnd;
    literal->Play([&] { scaleAtEnd = target.LocalScale(); });
    // The returned handle is not kept, so the animation has to stay alive on its own. It runs
    // beside the scaling of the same target.
    AnimationLiteral::Rotate(target, Vec3(0, 0, 20), Vec3(0, 0, 60), 1, Curve::Linear())->Play();
    RunSeconds(0.5f);
    EXPECT_THAT(target.LocalEulerAngles(), IsNear(Vec3(0, 0, 40), 1.5f));
    literal->Pause();
    RunSeconds(2);
    literal->Resume();
    RunFrames();
    // Half a second of scaling from 1 to 3 gives 2. The two seconds of pause must not count, or
    // the scale would already be 3.
    EXPECT_NEAR(target.LocalScale().x, 2, 0.1f);
    RunSeconds(0.6f);
    EXPECT_EQ(scaleAtEnd, Vec3(3));
}

/*
 * Checks what animation does to a scene: the tests write small JSON assets, spawn objects that use
 * them, and read back positions, colours and states after a known stretch of time. The Animator
 * tests share a fixture whose clips put the child "Body" at telling x values, so one number shows
 * which states play and in what mix. An asset has to be written before the spawn or load that
 * names it. The other tests cover faulty content, clips played by name, arm posing and a timeline
 * with its events.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorOverrideController.h"
#include "Engine/Animation/ArmIk.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Animation/TimelinePlayer.h"
#include "Engine/Graphics/Lights/Lighting.h"
#include "support/Test.h"

namespace {

/// A clip of one second that slides "Body" along x.
void WriteSlide(const std::string& name, float from, float to, bool loop = false)
{
    // fmt reads a doubled brace as a literal one, so the JSON doubles its own. The keys stand at 0
    // and 1 s, which makes x at time t equal to from + (to - from) * t.
    WriteContent(name + ".asset.json", fmt::format(R"({{ "type": "AnimationClip", "loop": {}, "tracks": [
        {{ "path": "Body", "field": "Transform.position", "keys": [[0, {}, 0, 0], [1, {}, 0, 0]] }}] }})",
                                                   loop, from, to));
}

class AnimatorTest : public testing::Test {
protected:
    void SetUp() override
    {
        WriteSlide("Wait", 1, 1, true);
        WriteSlide("Walk", 10, 20, true);
        WriteSlide("Strike", 5, 5);
        WriteSlide("Flinch", -1, -1);
        // Moving waits for both Move and a Gear above 1, so a test can set Move alone and stay in
        // Waiting. Calm has no clip, which leaves the lower layer showing until Hit is triggered.
        // Reload has no tracks and is there to be overridden.
        WriteContent("Machine.asset.json", R"({ "type": "AnimatorStateMachine",
            "parameters": { "Move": "Bool", "Attack": "Trigger", "Hit": "Trigger", "Offset": "Float", "Gear": "Int",
                            "Multiplier": { "kind": "Float", "value": 1 } },
            "layers": [
              { "states": [
                  { "name": "Waiting", "clip": "Wait", "transitions": [
                      { "to": "Moving", "when": ["Move", "Gear > 1"], "duration": 0 }] },
                  { "name": "Moving", "clip": "Walk", "speedParameter": "Multiplier", "offsetParameter": "Offset",
                    "transitions": [{ "to": "Waiting", "when": ["!Move"], "duration": 1 }] },
                  { "name": "Attack", "clip": "Strike", "transitions": [{ "to": "Waiting", "exitTime": 1 }] },
                  { "name": "Reloading", "clip": { "type": "AnimationClip", "name": "Reload" } }],
                "fromAnyState": [{ "to": "Attack", "when": ["Attack"], "duration": 0.4 }] },
              { "name": "Hits", "states": [
                  { "name": "Calm", "transitions": [{ "to": "Hit", "when": ["Hit"], "duration": 0 }] },
                  { "name": "Hit", "clip": "Flinch" }] }] })");
        animator = Spawn(R"({ "components": { "Animator": { "controller": "Machine" } },
                              "children": [{ "name": "Body" }] })")
                       ->GetComponent<Animator>();
    }

    float X() const { return animator->GetTransform().Child(0).LocalPosition().x; }

    // Steps the animator by hand instead of running frames, so time moves by exactly the seconds
    // given. Zero seconds applies a changed parameter, trigger or weight without moving the clips
    // on.
    float XAfter(float seconds) const
    {
        animator->Update(seconds);
        return X();
    }

    Ref<Animator> animator;
};

} // namespace

TEST_F(AnimatorTest, ATriggerCrossFadesOnceAndAnExitTimeLeadsBack)
{
    animator->SetTrigger("Attack");
    // Two frames cover 0.2 s of the 0.4 s fade, so x is halfway from 1 to 5, at 3. The trigger is
    // used up as the fade starts.
    RunFrames(2, 0.1f);
    EXPECT_NEAR(X(), 3, 1e-3f);
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_FALSE(animator->IsTriggerSet("Attack"));

    // At 0.9 s Strike is still short of its exit time, 1 s; the 0.3 s after that carry it past and
    // back to Waiting.
    RunFrames(7, 0.1f);
    EXPECT_EQ(animator->CurrentState(), "Attack");
    EXPECT_FLOAT_EQ(X(), 5);
    RunSeconds(0.3f);
    EXPECT_EQ(animator->CurrentState(), "Waiting");
    EXPECT_FLOAT_EQ(X(), 1);
}

TEST_F(AnimatorTest, ParametersChooseSpeedAndShiftALoop)
{
    animator->SetBool("Move", true);
    EXPECT_FLOAT_EQ(XAfter(0.1f), 1);
    animator->SetInt("Gear", 2);
    // The step that takes the transition also advances Walk, as the fade has no duration: 0.1 s
    // gives 10 + 1 = 11.
    EXPECT_NEAR(XAfter(0.1f), 11, 1e-3f);

    animator->SetFloat("Multiplier", 4);
    animator->SetSpeed(0.5f);
    // Both speeds multiply: 0.1 * 4 * 0.5 is 0.2 s of clip, so 0.1 becomes 0.3 and x is 13.
    EXPECT_NEAR(XAfter(0.1f), 13, 1e-3f);
    // The offset is added to the clip's time and wraps round the loop: 0.3 + 0.9 = 1.2 becomes
    // 0.2, hence 12.
    animator->SetFloat("Offset", 0.9f);
    EXPECT_NEAR(XAfter(0), 12, 1e-3f);
}

TEST_F(AnimatorTest, AJumpShowsAtOnceAndAnInterruptedFadeDoesNotJerk)
{
    animator->Play("Base Layer.Moving", 0.5f);
    EXPECT_NEAR(XAfter(0), 15, 1e-3f);

    // Move is false, so Moving is already fading to Waiting over 1 s when the trigger interrupts.
    // The new fade has to start from the mixed pose on show, not from either state's own pose, or
    // x would jump.
    const float midway = XAfter(0.3f);
    animator->SetTrigger("Attack");
    EXPECT_NEAR(XAfter(0), midway, 1e-3f);
    EXPECT_FLOAT_EQ(XAfter(0.5f), 5);

    ExpectLog("no state \"Flying\"", LogType::Warning);
    animator->Play("Flying");
}

TEST_F(AnimatorTest, ALayerCoversThoseBelowByItsWeight)
{
    animator->SetTrigger("Hit");
    EXPECT_FLOAT_EQ(XAfter(0), -1);
    // The layer mixes over the result below it: 1 * 0.75 + -1 * 0.25 = 0.5.
    animator->SetLayerWeight(1, 0.25f);
    EXPECT_FLOAT_EQ(XAfter(0), 0.5f);
}

TEST_F(AnimatorTest, DisablingPausesAndDeactivatingStartsAfresh)
{
    animator->SetBool("Move", true);
    animator->Play("Moving", 0.5f);
    animator->SetEnabled(false);
    // These five frames must not count: from 0.5, the single enabled frame of 0.1 s leads to 0.6
    // and x = 16.
    RunFrames(5);
    animator->SetEnabled(true);
    RunFrames(1, 0.1f);
    EXPECT_NEAR(X(), 16, 1e-3f);

    animator->GetSceneObject().SetActive(false);
    animator->GetSceneObject().SetActive(true);
    EXPECT_EQ(animator->CurrentState(), "Waiting");
    EXPECT_FALSE(animator->GetBool("Move"));
}

TEST_F(AnimatorTest, AnOverrideSwapsClipsInPlaceAndLeavesItsBaseAlone)
{
    WriteContent("Armed.asset.json", R"({ "type": "AnimatorOverrideController", "controller": "Machine",
                                          "overrides": { "Reload": "Strike" } })");
    const auto shared = Resources::Require<AnimatorOverrideController>("Armed");
    const auto own = AnimatorOverrideController::Over(shared);
    animator->Play("Reloading");
    EXPECT_FLOAT_EQ(XAfter(0), 0);
    // Swapping the controller keeps Reloading as the state: x turns to 5 although Play is not
    // called again.
    animator->SetController(own);
    EXPECT_FLOAT_EQ(XAfter(0), 5);

    EXPECT_TRUE(own->SetOverride("Reload", Resources::Require<AnimationClip>("Flinch")));
    EXPECT_FALSE(own->SetOverride("Dance", {}));
    EXPECT_FLOAT_EQ(XAfter(0), -1);
    EXPECT_EQ(shared->FindOverride("Reload")->replacement->Name(), "Strike");
}

TEST(Animator, AParameterHoldsAClipThatDrivesAnyKindOfField)
{
    const auto sky = Spawn(R"({ "children": [{ "name": "Lamp" }], "components": { "Lighting": {},
        "Animator": { "controller": { "type": "AnimatorStateMachine", "parameters": { "Offset": "Float" },
          "layers": [{ "states": [{ "name": "Sky", "timeParameter": "Offset", "clip": { "type": "AnimationClip", "tracks": [
            { "field": "Lighting.skyColor", "keys": [{ "value": "#FFFFFF" }, { "at": 1, "value": "#0000FF" }] },
            { "field": "Lighting.sunColor.g", "keys": [[0, 0], { "at": 1, "value": 1, "ease": "InQuad" }] },
            { "field": "Lighting.enabled", "keys": [[0, 1], [1, 0]] },
            { "field": "Transform.rotation", "keys": [[0, 0, 0, 0], [1, 0, 360, 0]] },
            { "path": "Lamp", "field": "active", "keys": [{ "value": false }, { "at": 0.9, "value": true }] }] } }] }] } } } })");
    const auto lighting = sky->GetComponent<Lighting>();
    const SceneObject& lamp = sky->GetTransform().Child(0).GetSceneObject();

    sky->GetComponent<Animator>()->SetFloat("Offset", 0.75f);
    RunFrames(3);
    // At 0.75 the sky is three quarters of the way from white to blue, and the eased green is 0.75
    // * 0.75 = 0.5625. Rotation keys blend as angles, giving 270 degrees; as orientations, 0 and
    // 360 would be equal and nothing would turn.
    EXPECT_THAT(lighting->skyColor, IsNear(Color{0.25f, 0.25f, 1}));
    EXPECT_FLOAT_EQ(lighting->sunColor.g, 0.5625f);
    EXPECT_THAT(sky->GetTransform().Forward(), IsNear(-Axis::Right));
    EXPECT_FALSE(lamp.IsActiveInHierarchy());

    sky->GetComponent<Animator>()->SetFloat("Offset", 1);
    RunFrames();
    EXPECT_TRUE(lamp.IsActiveInHierarchy());
    EXPECT_FALSE(lighting->IsActiveAndEnabled());
}

TEST(AnimationContent, FaultsAreFoundOnLoading)
{
    struct Case {
        std::string json, fault;
    };
    const std::string clip = R"({ "type": "AnimationClip", "tracks": [{ "field": )";
    const std::string state = R"({ "type": "AnimatorStateMachine", "layers": [{ "states": [{ "name": "A", )";
    // The last case names Faulty, the very file it is written to, so the chain of controllers
    // returns to itself without reaching a state machine.
    for (const auto& [json, fault] : {
             Case{clip + R"("Transform.colour", "keys": [[0, 1]] }] })", "no field \"Transform.colour\""},
             {clip + R"("Transform.scale", "keys": [[0, 1]] }] })", "needs 3 numbers"},
             {clip + R"("active", "keys": [[1, 1], [0, 0]] }] })", "in order of time"},
             {state + R"("speedParameter": "Pace" }] }] })", "no parameter \"Pace\""},
             {state + R"("transitions": [{ "to": "B", "exitTime": 1 }] }] }] })", "no state \"B\""},
             {state + R"("transitions": [{ "to": "A" }] }] }] })", "waits for nothing"},
             {R"({ "type": "AnimatorOverrideController", "controller": "Faulty" })", "must lead to a state machine"},
         }) {
        WriteContent("Faulty.asset.json", json);
        EXPECT_THAT([] { Resources::Require<Asset>("Faulty"); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(fault)));
    }
}

TEST(ClipPlayer, PlaysAModelsOwnClipsByName)
{
    const auto hero = Spawn(R"({ "template": "Models/Characters/Hero", "components": { "ClipPlayer": {
        "clips": ["Models/Characters/Hero#Walk", "Models/Characters/Hero#Death"], "playOnEnable": true } } })");
    const auto player = hero->GetComponent<ClipPlayer>();
    const auto at = [&](std::string_view bone) { return hero->GetTransform().Find(bone)->Position(); };
    const auto leftFootLead = [&] { return at("Hips/Thigh.L/Shin.L/Foot.L").z - at("Hips/Thigh.R/Shin.R/Foot.R").z; };

    player->Sample(0);
    EXPECT_GT(leftFootLead(), 0.2f);
    RunSeconds(player->clips[0]->Length() * 1.5f);
    EXPECT_LT(leftFootLead(), -0.2f);

    player->Play("Death");
    RunUntil([&] { return !player->IsPlaying(); }, 2);
    EXPECT_LT(at("Hips/Spine/Head").y, 0.5f);
}

TEST(ArmIk, BringsTheHandToItsTargetWithTheElbowTowardsTheBendGoal)
{
    // Lengths of 3 and 4 and a target 5 away make a right-angled triangle. The elbow lies 3 * 3 /
    // 5 = 1.8 along z and 3 * 4 / 5 = 2.4 sideways, towards the goal.
    const auto body = Spawn(R"({
        "components": { "ArmIk": { "upperArm": "./Arm", "forearm": "./Arm/Elbow", "hand": "./Arm/Elbow/Hand",
                                   "target": "./Target", "bendGoal": "./Goal", "elbowDirection": [0, -1, 0] } },
        "children": [
          { "name": "Target", "components": { "Transform": { "position": [0, 0, 5], "rotation": [0, 40, 0] } } },
          { "name": "Goal", "components": { "Transform": { "position": [9, 0, 1] } } },
          { "name": "Arm", "children": [{ "name": "Elbow", "components": { "Transform": { "position": [0, -3, 0] } },
            "children": [{ "name": "Hand", "components": { "Transform": { "position": [0, -4, 0] } } }] }] }] })");
    const auto ik = body->GetComponent<ArmIk>();
    RunFrames();
    EXPECT_THAT(ik->hand->Position(), IsNear(Vec3(0, 0, 5)));
    EXPECT_THAT(ik->hand->Rotation(), IsNear(FromEuler({0, 40, 0})));
    EXPECT_THAT(ik->forearm->Position(), IsNear(Vec3(2.4f, 0, 1.8f)));

    // A goal on the line from shoulder to target gives no side to bend to, so elbowDirection
    // decides. The arm keeps its lengths in the body's own space: (0, -2.4, 1.8) scaled becomes
    // (0, -4.8, 0.9).
    ik->bendGoal = ik->target;
    body->GetTransform().SetLocalScale({-0.5f, 2, 0.5f});
    RunFrames();
    EXPECT_THAT(ik->hand->Position(), IsNear(Vec3(0, 0, 2.5f)));
    EXPECT_THAT(ik->forearm->Position(), IsNear(Vec3(0, -4.8f, 0.9f)));

    // Out of reach, the arm stretches straight towards the target: 3 + 4 = 7, halved by the scale.
    ik->target->SetLocalPosition({0, 0, 50});
    RunFrames();
    EXPECT_THAT(ik->hand->Position(), IsNear(Vec3(0, 0, 3.5f)));
}

TEST(TimelinePlayer, RunsItsMotionsActivationsAndCuesBetweenItsTwoNotices)
{
    WriteSlide("Slide", 2, 4);
    const auto stage = Spawn(R"({ "children": [{ "name": "Body" }, { "name": "Title" }], "components": {
        "ClipPlayer": { "clips": [{ "type": "AnimationClip", "name": "Hum", "loop": true }] },
        "TimelinePlayer": {
          "motions": [{ "at": 0.5, "target": ".", "clip": "Slide" }],
          "activations": [{ "at": 0.6, "duration": 1.4, "target": "./Title" }],
          "cues": [{ "at": 0.7, "calls": [{ "target": ".#ClipPlayer", "method": "Play", "argument": "Hum" }] }] } } })");
    const auto timeline = stage->GetComponent<TimelinePlayer>();
    const Transform& body = stage->GetTransform().Child(0);
    const SceneObject& title = stage->GetTransform().Child(1).GetSceneObject();

    struct Listener : Owner {
        void OnPlayed(TimelinePlayer&) { heard += "played "; }
        void OnStopped(TimelinePlayer&) { heard += "stopped "; }
        std::string heard;
    } listener;
    timeline->Played.Add(&listener, &Listener::OnPlayed);
    timeline->Stopped.Add(&listener, &Listener::OnStopped);
    // The activation ends last, at 0.6 + 1.4 = 2; the motion is over at 1.5.
    EXPECT_DOUBLE_EQ(timeline->Duration(), 2);

    timeline->Play();
    // At 0.4 s nothing has begun, and Title is already hidden though it was spawned active.
    RunFrames(4, 0.1f);
    EXPECT_EQ(body.Position().x, 0);
    EXPECT_FALSE(title.IsActiveSelf() || stage->GetComponent<ClipPlayer>()->IsPlaying());
    RunFrames(6, 0.1f);
    EXPECT_NEAR(body.Position().x, 3, 1e-3f);
    EXPECT_TRUE(title.IsActiveSelf() && stage->GetComponent<ClipPlayer>()->IsPlaying());
    EXPECT_EQ(listener.heard, "played ");
    RunSeconds(1.2f);
    EXPECT_FLOAT_EQ(body.Position().x, 4);
    EXPECT_FALSE(title.IsActiveSelf());

    timeline->Play();
    // Deactivating the stage in mid-play has to send Stopped too, without waiting for a frame.
    stage->SetActive(false);
    EXPECT_EQ(listener.heard, "played stopped played stopped ");
}

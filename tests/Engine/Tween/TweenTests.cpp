/*
 * Steps game time forward and checks where tweens have put their targets, when their callbacks run
 * and when their handles turn false. A test starts tweens or a sequence on targets of its own,
 * calls RunSeconds and reads the target, so an expected value depends on the sum of the steps
 * taken so far. Many middles follow from an ease that has done 1 - 0.5 * 0.5 = 0.75 of its way at
 * half time. Callbacks capture locals by reference, so those locals must outlive the steps that
 * run them.
 */
#include "support/Test.h"

#include "Engine/Tween/Tweens.h"

namespace {

// The handle from Create is not kept, so callers hold a bare reference. They must not read it once
// its object is destroyed and further frames have run.
Transform& NewTransform()
{
    return SceneObject::Create("Target")->GetTransform();
}

TEST(Ease, EveryEaseRunsFromZeroToOneWithoutAJump)
{
    for (const Type::Enumerator& each : TypeOf<Ease>().enumerators) {
        const auto ease = static_cast<Ease>(each.value);
        // Neighbouring samples may differ by at most 0.05, so a break between two branches of an
        // ease fails under that ease's name.
        for (float step = 0; step < 1000; ++step)
            ASSERT_NEAR(Eased(ease, step / 1000), Eased(ease, (step + 1) / 1000), 0.05f) << each.name;
    }
    // The first two are 1 - 0.5^3 = 0.875 and 2 * 0.25^2 = 0.125. OutBack has to overshoot 1
    // before it settles.
    EXPECT_FLOAT_EQ(Eased(Ease::OutCubic, 0.5f), 0.875f);
    EXPECT_FLOAT_EQ(Eased(Ease::InOutQuad, 0.25f), 0.125f);
    EXPECT_GT(Eased(Ease::OutBack, 0.6f), 1.05f);
}

TEST(Tween, EachKindPassesItsMiddleAndReachesItsEnd)
{
    using T = Transform;
    struct Case {
        Tween (*start)(T&);
        Vec3 (T::*read)() const;
        Vec3 middle;
        Vec3 end;
    };
    const Case cases[] = {
        {[](T& t) {
             return Tweens::Move(t, {4, 0, 0}, 1);
         },
         &T::Position,
         {3, 0, 0},
         {4, 0, 0}},
        {[](T& t) {
             // A jump runs evenly along the ground, so half time is x = 2, at the top of its
             // single hop of height 2.
             return Tweens::Jump(t, {4, 0, 0}, 2, 1, 1);
         },
         &T::Position,
         {2, 2, 0},
         {4, 0, 0}},
        {[](T& t) { return Tweens::Scale(t, Vec3(5), 1); }, &T::LocalScale, Vec3(4), Vec3(5)},
        {[](T& t) {
             // Rotation takes the short way round: 320 is -40, and 0.75 of that is -30, read back
             // as 330.
             return Tweens::Rotate(t, FromEuler({0, 320, 0}), 1);
         },
         &T::EulerAngles,
         {0, 330, 0},
         {0, 320, 0}},
        {[](T& t) {
             // Turning by an amount keeps the full turn: 0.75 * 400 = 300 on the way, and 400
             // reads as 40 at the end.
             return Tweens::LocalRotateBy(t, {0, 400, 0}, 1);
         },
         &T::EulerAngles,
         {0, 300, 0},
         {0, 40, 0}},
        {[](T& t) { return Tweens::LookAt(t, Axis::Right, 1); }, &T::EulerAngles, {0, 67.5f, 0}, {0, 90, 0}},
        {[](T& t) { return Tweens::PunchScale(t, Vec3(2), 1, 4, 0.5f); }, &T::LocalScale, Vec3(0.25f), Vec3(1)},
    };
    for (const Case& each : cases) {
        T& target = NewTransform();
        const Tween tween = each.start(target);
        RunSeconds(0.5f);
        EXPECT_THAT((target.*each.read)(), IsNear(each.middle, 0.01f));
        RunSeconds(0.5f);
        EXPECT_THAT((target.*each.read)(), IsNear(each.end, 0.01f));
        EXPECT_FALSE(tween);
    }
}

TEST(Tween, AShakeComesHomeAndAFadeLeavesTheOtherChannelsToATint)
{
    struct Lamp : Owner {
        Color GetColor() const { return color; }
        void SetColor(Color newColor) { color = newColor; }
        Color color = Color::Red;
    } lamp;
    Transform& target = NewTransform();
    Tweens::Shake(target, {1, 1, 0}, 1);
    Tweens::Tint(Ref(lamp), Color::Blue, 1);
    Tweens::Fade(Ref(lamp), 0, 1);

    RunSeconds(0.5f);
    EXPECT_NE(target.Position(), Vec3(0));
    // Tint is 0.75 of the way from red to blue while Fade has brought alpha from 1 to 0.25. Both
    // write one colour, so each has to keep the channels the other drives.
    EXPECT_THAT(lamp.color, IsNear(Color{0.25f, 0, 0.75f, 0.25f}));
    RunSeconds(0.5f);
    EXPECT_THAT(target.Position(), IsNear(Vec3(0)));
}

TEST(Tween, DelayLoopsPauseAndTimeScalesDecideWhereItStands)
{
    Owner owner;
    float value = -1;
    const Tween tween = Tweens::Value(&owner, 0.0f, 1.0f, 1, [&](float step) { value = step; });
    tween.SetEase(Ease::Linear).SetDelay(0.5f).SetLoops(2, LoopMode::Yoyo);
    const auto after = [&](float seconds) {
        RunSeconds(seconds);
        return value;
    };

    // The delay of 0.5 is still running, so the setter has not been called and the initial -1
    // remains.
    EXPECT_EQ(after(0.25f), -1);
    // 1.75 seconds less the delay is 1.25, a quarter into the loop that runs back: 1 - 0.25 =
    // 0.75.
    EXPECT_NEAR(after(1.5f), 0.75f, 1e-3f);
    tween.Pause();
    EXPECT_NEAR(after(1), 0.75f, 1e-3f);

    Time::SetScale(0);
    tween.Restart();
    // Restart also ends the pause and shows the start value, although scaled time stands still.
    EXPECT_EQ(after(1), 0);
    tween.SetUnscaled().SetTimeScale(2);
    // Half a real second at double speed is one second of tween time. The delay counts again after
    // a restart, which leaves 0.5.
    EXPECT_NEAR(after(0.5f), 0.5f, 1e-3f);
    EXPECT_EQ(after(1), 0);
    EXPECT_FALSE(tween);
}

TEST(Tween, MayBeKilledOrCompletedFromItsOwnCallbacks)
{
    for (const bool complete : {false, true}) {
        Transform& target = NewTransform();
        int completions = 0;
        const Tween tween = Tweens::Move(target, Axis::Up, 1);
        tween.OnUpdate(&target, [&] { complete ? tween.Complete() : tween.Kill(); });
        // The end value is in place before this runs, and the target can still be read right after
        // Destroy. Killing the tween here must not bring a second completion.
        tween.OnComplete(&target, [&] {
            ++completions;
            tween.Kill();
            Destroy(target.GetSceneObject());
            EXPECT_EQ(target.Position(), Axis::Up);
        });
        RunSeconds(2);
        EXPECT_EQ(completions, complete ? 1 : 0);
        EXPECT_FALSE(tween);
    }
}

TEST(Tween, EndsSilentlyWithItsTargetOrItsScene)
{
    Transform& destroyed = NewTransform();
    Transform& unloaded = NewTransform();
    const auto fail = [] { ADD_FAILURE() << "A dead tween called back"; };
    // The callbacks belong to the process owner, not to a target, so it is the loss of the target
    // that has to silence them.
    const Tween first = Tweens::Move(destroyed, Axis::Up, 1).OnComplete(&Owner::Process(), fail);
    const Tween second = TweenSequence(unloaded)
                             .Append(Tweens::Scale(destroyed, Vec3(2), 0.5f))
                             .Append(Tweens::Scale(unloaded, Vec3(2), 0.5f))
                             .AppendCallback(&Owner::Process(), fail);
    Destroy(destroyed.GetSceneObject());
    RunSeconds(0.75f);
    first.Complete();
    // The part whose target died still takes up its 0.5 seconds. Were it dropped, the sequence
    // would have ended before 0.75.
    EXPECT_TRUE(second.IsPlaying());

    Scenes::UnloadAsync(Scenes::Active());
    RunSeconds(1);
    EXPECT_FALSE(second);
}

TEST(TweenSequence, PlaysItsPartsInTurnInEveryLoopAndCompletesThemAll)
{
    for (const LoopMode mode : {LoopMode::Restart, LoopMode::Yoyo}) {
        Transform& target = NewTransform();
        int calls = 0;
        const Tween sequence = TweenSequence(target)
                                   .Append(Tweens::Move(target, {4, 0, 0}, 1))
                                   .Join(Tweens::Scale(target, Vec3(5), 1))
                                   .AppendCallback(&target, [&] { ++calls; })
                                   .AppendInterval(1)
                                   .Append(Tweens::Move(target, {4, 4, 0}, 1))
                                   .SetLoops(3, mode);
        RunSeconds(0.5f);
        EXPECT_THAT(target.LocalScale(), IsNear(Vec3(4)));
        RunSeconds(2);
        EXPECT_THAT(target.Position(), IsNear(Vec3(4, 3, 0)));
        RunSeconds(1);
        // At 3.5 seconds the second loop is half a second old. Yoyo runs back from 3 to 2.5, where
        // y is 3 again; Restart replays the first move from the origin to x = 3.
        EXPECT_THAT(target.Position(), IsNear(mode == LoopMode::Yoyo ? Vec3(4, 3, 0) : Vec3(3, 0, 0)));

        sequence.Complete();
        EXPECT_THAT(target.Position(), IsNear(Vec3(4, 4, 0)));
        // Complete also runs the callbacks still ahead. Yoyo counts its forward loops, the first
        // and third, and skips the one going back.
        EXPECT_EQ(calls, mode == LoopMode::Yoyo ? 2 : 3);
    }
}

TEST(TweenSequence, ACallbackInsideMayKillOrRestartTheWhole)
{
    Transform& target = NewTransform();
    int calls = 0;
    const TweenSequence sequence(target);
    // The move takes no time and follows the callback directly. If a step carried on after Restart
    // or Kill, the target would land on Axis::Up.
    sequence.AppendInterval(0.1f)
        .AppendCallback(&target, [&] { ++calls < 3 ? sequence.Restart() : sequence.Kill(); })
        .Append(Tweens::Move(target, Axis::Up, 0));
    RunSeconds(1);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(target.Position(), Vec3(0));
}

} // namespace

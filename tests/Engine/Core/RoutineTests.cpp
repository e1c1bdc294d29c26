/*
 * Runs routines and delayed calls frame by frame and checks when they go on, what ends them and
 * what is still recorded afterwards. A test starts its coroutines on a Runner, lets time pass with
 * RunFrames, and then compares the entries of the shared list steps, whose order is the evidence.
 * Interrupted and Awaiting are nested so that a test sees both the inner routine and the one that
 * waits for it.
 */
#include "support/Test.h"

namespace {

using testing::ElementsAre;

std::vector<std::string> steps;

struct Runner : Component {
    void Chime() { steps.push_back("chime"); }

    static void Describe(TypeBuilder<Runner>& type) { type.Method("Chime", &Runner::Chime); }
};

// Held as a local of a coroutine, it records the moment at which the coroutine's frame is
// destroyed, whether the body finished or was cut off.
struct NoteOnExit {
    ~NoteOnExit() { steps.push_back("unwound"); }
};

// The number is written through the pointer when the wait is over, so the target has to outlive
// the routine.
template <class Wait>
Routine NoteFrameAfter(Wait wait, std::int64_t* frame)
{
    co_await wait;
    *frame = Time::FrameCount();
}

TEST(Routine, EachWaitEndsInItsOwnFrame)
{
    const Ref<Runner> runner = Spawn<Runner>();
    std::array<std::int64_t, 6> frames{};
    // Frames last a sixtieth of a second, so half a real second is 30 frames. At half scale each
    // frame adds only 1/120 to scaled time, and half a scaled second takes 60.
    Time::SetScale(0.5f);
    runner->StartRoutine(NoteFrameAfter(NextFrame{}, &frames[0]));
    runner->StartRoutine(NoteFrameAfter(EndOfFrame{}, &frames[1]));
    runner->StartRoutine(NoteFrameAfter(FixedStep{}, &frames[2]));
    const RoutineHandle real = runner->StartRoutine(NoteFrameAfter(RealSeconds{0.5f}, &frames[3]));
    // Waiting on a handle ends in the same frame as the routine behind it, here 30.
    runner->StartRoutine(NoteFrameAfter(real, &frames[4]));
    runner->StartRoutine(NoteFrameAfter(Seconds{0.5f}, &frames[5]));

    RunFrames(70);
    EXPECT_THAT(frames, ElementsAre(1, 1, 3, 30, 30, 60));
    EXPECT_FALSE(real);
}

// The action is taken by value, so the coroutine keeps its own copy, but whatever the action
// captures by reference must still exist when it is called.
Routine Interrupted(Action interruption)
{
    const NoteOnExit note;
    // This wait lets StartRoutine return first, so the caller's handle is assigned before the
    // interruption uses it.
    co_await NextFrame{};
    interruption();
    steps.push_back("ran on");
    co_await NextFrame{};
    steps.push_back("survived");
}

Routine Awaiting(Routine inner)
{
    co_await inner;
    steps.push_back("outer survived");
}

TEST(Routine, OneThatEndsItselfRunsOnToItsNextWait)
{
    Ref<Runner> runner;
    RoutineHandle handle;
    const Action interruptions[] = {
        [&] { handle.Stop(); },
        [&] { runner->StopAllRoutines(); },
        [&] { runner->GetSceneObject().SetActive(false); },
        [&] { Destroy(runner); },
        [&] { Destroy(runner->GetSceneObject()); },
    };
    // Each action ends the routine from inside its own body. The body still runs to its next wait,
    // hence "ran on", and is unwound there, so neither "survived" nor "outer survived" follows.
    for (const Action& interruption : interruptions) {
        steps.clear();
        runner = Spawn<Runner>();
        handle = runner->StartRoutine(Awaiting(Interrupted(interruption)));
        RunFrames(3);
        EXPECT_THAT(steps, ElementsAre("ran on", "unwound"));
        EXPECT_FALSE(handle);
    }
}

TEST(Routine, GoesOnWhileItsComponentIsDisabledButCannotStartOnAnInactiveObject)
{
    const Ref<Runner> runner = Spawn<Runner>();
    runner->StartRoutine(Awaiting(Interrupted([&] { runner->SetEnabled(false); })));
    RunFrames(2);
    // The inner frame is gone before the outer routine goes on.
    EXPECT_THAT(steps, ElementsAre("ran on", "survived", "unwound", "outer survived"));

    runner->GetSceneObject().SetActive(false);
    ExpectLog("inactive object");
    EXPECT_FALSE(runner->StartRoutine(Interrupted({})));
}

TEST(Routine, AnExceptionEndsTheWholeChainAndIsLoggedWithTheOwnersPath)
{
    // Using the unset Ref throws within the inner routine, so "ran on" is missing, and the outer
    // routine ends with it.
    Spawn<Runner>()->StartRoutine(Awaiting(Interrupted([] { Ref<Runner>()->Chime(); })));
    ExpectLog("the Runner was never set", LogType::Exception);
    RunFrames(3);
    EXPECT_THAT(steps, ElementsAre("unwound"));
    EXPECT_EQ(LoggedEntries().back().trace, "Runner (Runner)");
}

TEST(Invoke, CallsAMethodByNameAfterItsDelayUnlessTheComponentIsGone)
{
    const Ref<Runner> kept = Spawn<Runner>();
    const Ref<Runner> destroyed = Spawn<Runner>();
    kept->Invoke("Chime", 0.5f);
    destroyed->Invoke("Chime", 0.5f);
    // A quarter of a second is 15 frames and the calls are due at 30. The object is therefore
    // still there after 14, nothing has chimed after 29, and frame 30 brings one chime, from the
    // kept Runner.
    Destroy(destroyed, 0.25f);
    ExpectLog("no method \"Chirp\"");
    kept->Invoke("Chirp", 0);

    RunFrames(14);
    EXPECT_TRUE(destroyed);
    RunFrames(15);
    EXPECT_TRUE(steps.empty());
    RunFrames();
    EXPECT_THAT(steps, ElementsAre("chime"));
}

} // namespace

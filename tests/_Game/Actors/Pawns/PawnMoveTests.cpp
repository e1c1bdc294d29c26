/*
 * Checks how pawns are moved, both by a navigation agent and by a tween, through the interface
 * they share. The movers start at the origin and walk along z, so the distance covered is a single
 * coordinate. Speeds and pauses are judged by where the mover stands after a second of simulated
 * time, and events by the order in which they were recorded.
 */
#include "_Game/Actors/Pawns/PawnAgentMove.h"
#include "_Game/Actors/Pawns/PawnTweenMove.h"
#include "support/Test.h"

using testing::ElementsAre;

namespace {

Ref<PawnAgentMove> AgentOnGround()
{
    // The surface is there before the agent, and frames run before the mover is handed out.
    Spawn(R"({ "template": "Arena/Ground", "components": { "NavSurface": {} } })");
    const auto mover = Spawn<PawnAgentMove>();
    RunFrames();
    return mover;
}

float Travelled(Ref<PawnMove> mover)
{
    return mover->GetTransform().Position().z;
}

} // namespace

TEST(PawnAgentMove, WalksAtTheAskedSpeedTimesItsModifiersAndItsRate)
{
    const auto mover = AgentOnGround();
    mover->MoveWithDuration({0, 0, 6}, 3);
    RunSeconds(1);
    // Six units in three seconds make two a second.
    EXPECT_NEAR(Travelled(mover), 2, 0.1f);

    mover->SetRate(0.2f);
    mover->SpeedStat().AddMultiplier("slowEffect", 0.5f);
    const float before = Travelled(mover);
    RunSeconds(1);
    // 2 times the rate of 0.2 times the multiplier of 0.5 gives 0.2 units in a second.
    EXPECT_NEAR(Travelled(mover) - before, 0.2f, 0.03f);
}

TEST(PawnAgentMove, AnnouncesItsArrivalEvenWhenItIsThereAlready)
{
    const auto mover = AgentOnGround();
    std::vector<std::string> events;
    mover->Began.Add(mover.Get(), [&] { events.emplace_back("began"); });
    mover->Stopped.Add(mover.Get(), [&] { events.emplace_back("stopped"); });
    const auto then = [&](Vec3) { events.emplace_back("then"); };

    mover->MoveWithDuration({}, 0, then);
    // With no way to go, everything happens inside the call, and "began" comes last. The exchange
    // empties the list for the real move.
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("then", "stopped", "began"));

    mover->MoveWithSpeed({0, 0, 3}, 5, then);
    RunSeconds(1);
    EXPECT_THAT(events, ElementsAre("began", "then", "stopped"));
    EXPECT_FALSE(mover->IsMoving());
    // The agent halts about half a unit short of its target at 3. A full second at speed 5 would
    // have carried it past.
    EXPECT_NEAR(Travelled(mover), 2.5f, 0.15f);
}

TEST(PawnMove, StandsStillWhilePausedAndThenGoesOn)
{
    for (const Ref<PawnMove> mover : {Ref<PawnMove>(AgentOnGround()), Ref<PawnMove>(Spawn<PawnTweenMove>())}) {
        mover->MoveWithSpeed({0, 0, 8}, 2);
        RunSeconds(1);
        mover->PauseMoving();
        RunSeconds(1);
        // The second spent paused adds nothing to the 2 units of the first.
        EXPECT_NEAR(Travelled(mover), 2, 0.1f);

        mover->ResumeMoving();
        RunSeconds(1);
        EXPECT_NEAR(Travelled(mover), 4, 0.15f);

        // The target at 8 is not reached yet, so the move is ended first; turning must then not
        // shift the pawn.
        mover->StopMoving();
        mover->LookAt(mover->GetTransform().Position() + Axis::Right, 0.5f);
        RunSeconds(0.6f);
        EXPECT_NEAR(Travelled(mover), 4, 0.15f);
        EXPECT_THAT(mover->GetTransform().Forward(), IsNear(Axis::Right));
    }
}

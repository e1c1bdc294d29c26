/*
 * Drives the game's clocks, timers, cooldowns and moments by hand. Timers and cooldowns move only
 * when Chronos::Update runs after a frame, at the rate of the clock they name, while moments
 * compare dates. Objects are filed under ids, and asking for an id in use returns the object
 * already there.
 */
#include "_Game/Boot/Clocks/Chronos.h"

#include "support/Test.h"

using qelt::Chronos;
using namespace std::chrono_literals;

namespace {

// A power of two, so sums of ticks are exact and can be compared for equality.
constexpr float Tick = 1.0f / 16;

void RunTicks(int count)
{
    for (int i = 0; i < count; ++i) {
        RunFrames(1, Tick);
        Chronos::Update();
    }
}

TEST(Chronos, AnIdThatExistsGivesTheFirstObjectUnchanged)
{
    const auto timer = Chronos::CreateTimer("A", "timer", 2);
    EXPECT_EQ(Chronos::CreateTimer("B", "timer", 5), timer);
    EXPECT_EQ(timer->Duration(), 2);
    // The first timer had already created clock A at rate 1, and the refused second timer created
    // no clock B.
    EXPECT_EQ(Chronos::CreateClock("A", 0.5f)->TimeRate, 1);
    EXPECT_EQ(Chronos::GetClocks().size(), 1u);
}

TEST(Chronos, ATimerFollowsItsClockAndStopsAtItsEnd)
{
    Chronos::CreateClock("Slow", 0.5f);
    const auto timer = Chronos::CreateTimer("Slow", "timer", 2 * Tick);
    std::vector<float> heard;
    timer->Updated.Add(&Owner::Process(), [&](float progress) { heard.push_back(progress); });
    timer->Completed.Add(&Owner::Process(), [&] { heard.push_back(-1); });
    // At half speed each tick adds a quarter of the duration, so four ticks finish it and the last
    // two are silent.
    RunTicks(6);
    EXPECT_THAT(heard, testing::ElementsAre(0.25f, 0.5f, 0.75f, 1, -1));
    EXPECT_EQ(timer->Progress(), 0);
    EXPECT_EQ(timer->Progression(), 1);

    heard.clear();
    timer->Reset();
    timer->Pause();
    RunTicks(1);
    // A jump works on a paused timer, stops at the duration, and raises Completed without Updated.
    EXPECT_TRUE(timer->JumpTime(9));
    EXPECT_THAT(heard, testing::ElementsAre(-1));
    EXPECT_EQ(timer->Time(), timer->Duration());
}

TEST(Chronos, WhatAHandlerStartsWaitsForTheNextFrame)
{
    const auto timer = Chronos::CreateTimer("Clock", "timer", 0);
    timer->Completed.Add(&Owner::Process(), [&] {
        timer->SetDuration(1);
        timer->Reset();
        Chronos::CreateTimer("Clock", "late", 1);
    });
    // The first tick completes the timer of no length; only the second advances what its handler
    // set going.
    RunTicks(2);
    EXPECT_EQ(timer->Time(), Tick);
    EXPECT_EQ(Chronos::GetTimers().at(1)->Time(), Tick);
}

TEST(Chronos, ACooldownBecomesReadyOnceForEachUse)
{
    const auto cooldown = Chronos::CreateCooldown("Clock", 2 * Tick);
    int readies = 0;
    cooldown->Ready.Add(&Owner::Process(), [&] { ++readies; });
    EXPECT_FALSE(cooldown->IsReady());
    RunTicks(5);
    cooldown->Use();
    RunTicks(1);
    EXPECT_EQ(cooldown->Progress(), 0.5f);
    RunTicks(5);
    EXPECT_EQ(readies, 2);
}

TEST(Chronos, AMomentGivesTheElapsedShareOfItsWait)
{
    const auto gift = Chronos::CreateMoment("gift", DateTime::Now() + 3h);
    // One hour gone out of four gives a quarter; the tolerance covers the time the test itself
    // takes.
    gift->Creation = gift->Creation - 1h;
    EXPECT_NEAR(gift->Progression(), 0.25f, 0.01f);

    const auto past = Chronos::CreateMoment("past", DateTime::Now() - 1h);
    EXPECT_TRUE(past->IsReached());
    EXPECT_EQ(past->RemainingSeconds(), 0);
    EXPECT_EQ(past->Progression(), 1);
}

} // namespace

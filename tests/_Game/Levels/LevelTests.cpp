/*
 * Checks the rules of a running level where several things happen at once: defeats, pauses,
 * reloads, introductions of new mobs and offers of upgrades. The tests boot straight into a small
 * level and then force the awkward moment through debug calls or direct calls on the player,
 * instead of playing up to it. Time only passes inside the run and wait helpers, so whatever is
 * checked right after a call is its immediate effect. Pausing is shared by menus, offers and
 * introductions, and many checks ask whether it is still held or has been let go.
 */
#include "../support/TestGame.h"

#include "_Game/Actors/Mobs/Mob.h"
#include "_Game/Actors/Pawns/PawnRank.h"
#include "_Game/Actors/Player/Player.h"
#include "_Game/Actors/Player/PlayerEffectReceiver.h"
#include "_Game/Hud/Effects/EffectView.h"
#include "_Game/Levels/Data/LevelData.h"
#include "_Game/Levels/Flow/Arena.h"
#include "_Game/Levels/GameManager.h"
#include "_Game/Levels/Path/PathwayFollow.h"
#include "_Game/Levels/Waves/ArenaData.h"
#include "_Game/Menus/EffectChoiceMenu.h"
#include "_Game/Menus/PauseMenu.h"
#include "_Game/Weapons/Effects/EffectData.h"
#include "_Game/Weapons/Runtime/WeaponHandler.h"

using namespace Menus;

struct LevelRun : TestGame {
    // Counts exact names in everything recorded so far, over several runs of the level if the list
    // was not cleared in between.
    int Sent(std::string_view name) const { return static_cast<int>(std::ranges::count(EventNames(), name)); }
};

TEST_F(LevelRun, TheWorldIsSlowExceptWhileTheWeaponReloads)
{
    BootIntoLevel({{"Walker"}});
    WaitForMobs();
    const Level& level = *Level::Instance();
    const float slow = GameManager::Settings()->AimTimeRate();
    EXPECT_FLOAT_EQ(level.CommanderClock->TimeRate, slow);

    // The reload lasts one second: 0.8 seconds in, the world still runs at full rate, and at 1.8
    // seconds it is slow again.
    Level::GetPlayer()->GetWeaponHandler().Reload(1);
    EXPECT_EQ(level.EffectClock->TimeRate, 1);
    RunSeconds(0.8f);
    EXPECT_EQ(level.CommanderClock->TimeRate, 1);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(level.CommanderClock->TimeRate, slow);
    EXPECT_FLOAT_EQ(level.EffectClock->TimeRate, slow);
}

TEST_F(LevelRun, ADefeatOutsideAnArenaEndsTheRunOnceAndGoesNoFurther)
{
    BootIntoLevel({{"Walker"}});
    Level& level = *Level::Instance();

    // The player is still on the way to the first arena. That is why the events below hold a fail
    // for step 1 but neither its start nor the end of a step.
    level.DebugLoose();
    RunSeconds(10);
    EXPECT_FALSE(level.Arenas()[0]->Inside()) << "the dead do not walk on";
    EXPECT_THAT(EventNames(), testing::ElementsAre("gameplay_level_start", "fail:0001", "gameplay_level_end"));

    level.Replay();
    // With one arena in the level, a single completed milestone means that the fight is won while
    // the victory is still pending. A defeat in this gap has to win over it.
    FightUntil([&] { return level.MilestonesCompleted() == 1; });
    level.DebugLoose();
    RunSeconds(3);
    // One for each of the two runs. A victory that followed the second defeat would have made it
    // three.
    EXPECT_EQ(Sent("gameplay_level_end"), 2);
    EXPECT_EQ(Progress().LevelUnlocked, 0) << "the wait after the last arena must not end in a victory";
}

TEST_F(LevelRun, ADefeatWhilePausedLeavesTheReplayRunning)
{
    BootIntoLevel({{"Walker"}});
    Level& level = *Level::Instance();
    // Two different owners of the pause are tried in turn, first an upgrade offer and then the
    // pause menu. The defeat has to close either one, and the replay has to start unpaused.
    for (const bool byOffer : {true, false}) {
        WaitForMobs();
        if (byOffer)
            level.DebugPlayerRanked();
        else
            PauseMenu::Instance()->Show();
        // Without a pause in force the rest of the pass would prove nothing, so the test stops
        // here.
        ASSERT_TRUE(Level::Paused());

        level.DebugLoose();
        EXPECT_FALSE(EffectChoiceMenu::Instance()->IsShownOrAlmost() || PauseMenu::Instance()->IsShownOrAlmost());
        level.Replay();
        EXPECT_FALSE(Level::Paused());
    }
    // Mobs arriving show that the replay really goes on. The first pass is confirmed by the wait
    // at the top of the second, and the second pass by this one.
    WaitForMobs();
}

TEST_F(LevelRun, TheWaitBetweenArenasOutlastsAPause)
{
    BootIntoLevel({{"Walker"}, {"Walker"}});
    FightUntil([] { return Level::GetArena() == 1; });
    Level::Instance()->Pause();
    RunSeconds(2);
    EXPECT_FALSE(Level::GetPlayer()->GetPathwayFollow().IsFollowing());
    Level::Instance()->Resume();
    // Two frames are enough for the player to walk on, so the wait is not started over by
    // resuming.
    RunFrames(2);
    EXPECT_TRUE(Level::GetPlayer()->GetPathwayFollow().IsFollowing());
}

TEST_F(LevelRun, TwoNewKindsInOneWaveAreBothIntroducedAndBothReleased)
{
    WriteContent("Levels/Waves/Strangers.asset.json", R"({ "type": "WaveData", "Spawner": "POINT",
        "Mobs": [{ "Mob": "Mobs/Heavy" }, { "Mob": "Mobs/Runner", "Position": [2, 0] }] })");
    SetFirstLevel({{"Strangers"}});
    // Marks only the tutorial as done. Both kinds of mob remain unknown to this save, which is
    // what makes the level introduce them.
    WriteSave("player", R"({ "TutorialCompleted": true })");
    Boot();
    GameManager::Instance()->Load(Resources::Require<LevelData>("Levels/Level1"), 0);
    WaitForScene();
    WaitForMobs();
    // Both kinds are noted as soon as they appear, before their introductions are over.
    EXPECT_EQ(Progress().mobs.size(), 2u);

    // A copy of the list, so that the same two mobs are followed through to the end of the test.
    const std::vector<Ref<Mob>> mobs = MobMaster::Instance()->Mobs();
    RunSeconds(6);
    EXPECT_TRUE(Level::Paused()) << "the second introduction follows the first";
    EXPECT_EQ(std::ranges::count(mobs, Mob::State::MOVING, &Mob::CurrentState), 0) << "and the first mob waits for it";
    RunUntil([] { return !Level::Paused(); });
    RunUntil([&] { return std::ranges::count(mobs, Mob::State::MOVING, &Mob::CurrentState) == 2; }, 20);
}

TEST_F(LevelRun, AnOfferGrantsOnePickAndAnOfferThatThePickRaisesStaysOpen)
{
    BootIntoLevel({{"Walker"}});
    WaitForMobs();
    Player& player = *Level::GetPlayer();
    EffectChoiceMenu& menu = *EffectChoiceMenu::Instance();

    std::vector<std::string> names;
    Owner listener;
    player.GetEffectReceiver().Proposed.Add(&listener, [&](const std::vector<Ref<EffectData>>& offer) {
        for (const Ref<EffectData> effect : offer)
            names.push_back(effect->DisplayName());
    });
    // Ranks up from inside the handling of the first pick, which raises a second offer before the
    // first is finished. The listener removes itself first: otherwise the second pick would rank
    // up again and the menu would never close.
    player.GetEffectReceiver().Added.Add(&listener, [&] {
        player.GetEffectReceiver().Added.RemoveAll(&listener);
        player.Rank().RankUp();
    });
    player.Rank().RankUp();
    PickUpgrade();
    // The names of both offers gather in one list, so the first three belong to the first offer.
    // Doubled braces print as single ones, giving the form {A,B,C}.
    const std::string firstOffer = fmt::format("{{{},{},{}}}", names.at(0), names.at(1), names.at(2));
    EXPECT_THAT(events.back().fields, testing::IsSupersetOf({AnalyticsField{"upgrade_choices", firstOffer},
                                                             AnalyticsField{"upgrade_picked", names[0]}}));
    EXPECT_TRUE(menu.IsShownOrAlmost());
    EXPECT_TRUE(Level::Paused());

    RunSeconds(1);
    DoubleTap(menu.GetComponentInChildren<EffectView>()->GetSceneObject());
    // One event for each offer: the second tap on the same choice must not grant another upgrade.
    EXPECT_EQ(Sent("gameplay_level_upgrade"), 2);
    EXPECT_FALSE(menu.IsShownOrAlmost());
    EXPECT_FALSE(Level::Paused());
}

TEST_F(LevelRun, EveryRankGetsItsOwnPickAndNoneBreaksAPause)
{
    BootIntoLevel({{"Walker"}});
    WaitForMobs();
    const EffectChoiceMenu& menu = *EffectChoiceMenu::Instance();

    // As when a poison runs its course behind the pause menu.
    PauseMenu::Instance()->Show();
    // The offer is held back while the pause menu is open. With the rank gained after resuming,
    // two picks are due, and the loop below expects the menu to be up again after the first.
    Level::GetPlayer()->Rank().RankUp();
    EXPECT_FALSE(menu.IsShownOrAlmost());
    Tap(ButtonOf(*PauseMenu::Instance(), "Resume"));
    Level::GetPlayer()->Rank().RankUp();

    for (int pick = 0; pick < 2; ++pick) {
        ASSERT_TRUE(menu.IsShownOrAlmost());
        EXPECT_TRUE(Level::Paused());
        PickUpgrade();
    }
    EXPECT_EQ(Sent("gameplay_level_upgrade"), 2);
    EXPECT_FALSE(Level::Paused());
}

TEST_F(LevelRun, AnArenaWithNoSpawnerGetsTheFallbackOnceAndAnInfiniteOneStartsOver)
{
    BootIntoLevel({{"Walker"}});
    // Ends the level's own run, so that the player does not walk on and the kills counted below
    // come from the separate arena.
    Level::Instance()->DebugLoose();
    const auto arena = Spawn(R"({ "components": { "Arena": { "_infinite": true } } })")->GetComponent<Arena>();
    WriteContent("Endless.asset.json", R"({ "type": "ArenaData", "Waves": [{ "Wave": {
        "type": "WaveData", "Spawner": "POINT|LINE|CIRCLE|DONUT", "Mobs": [{ "Mob": "Mobs/Walker" }] } }] })");
    arena->Initialize(Resources::Require<ArenaData>("Endless"));

    // Entering twice must act as entering once. The single child counted at the end is the
    // fallback spawner, which a second setup would have doubled.
    arena->Enter();
    arena->Enter();
    // The wave holds one walker, so three kills require it to come three times, which only an
    // arena that starts over can provide.
    FightUntil([] { return Level::KillCount() == 3; });
    EXPECT_TRUE(arena->Inside());
    EXPECT_EQ(arena->GetTransform().ChildCount(), 1);
}

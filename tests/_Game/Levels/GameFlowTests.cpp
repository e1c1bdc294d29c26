/*
 * Plays whole sessions through the real menus, from boot to hub, level, end screen and back. A
 * test first writes the content or saves it needs, because booting reads them, and then drives the
 * game with taps, frames and simulated time. Results are read from three places: the static state
 * of the level and menus, the save files on disk and the recorded list of analytics events. That
 * list keeps growing until a test clears it, so the point of clearing decides which events a later
 * comparison sees.
 */
#include "../support/TestGame.h"

#include "Engine/Core/System/Screen.h"
#include "PlinkardTools/Vault/Vault.h"
#include "_Game/Actors/Player/Player.h"
#include "_Game/Levels/Data/LevelData.h"
#include "_Game/Levels/GameManager.h"
#include "_Game/Levels/Rank/RankMaster.h"
#include "_Game/Levels/Waves/WaveData.h"
#include "_Game/Menus/EndMenu.h"
#include "_Game/Menus/HubMenu.h"
#include "_Game/Menus/PauseMenu.h"
#include "_Game/Menus/PlayerMenu.h"
#include "_Game/Menus/RankUpMenu.h"
#include "_Game/Menus/TutorialMenu.h"
#include "_Game/Weapons/Runtime/Weapon.h"
#include "_Game/Weapons/Runtime/WeaponHandler.h"

using namespace Menus;
using testing::ElementsAre;
using testing::HasSubstr;

struct GameFlow : TestGame {};

TEST_F(GameFlow, AFirstStartPlaysTheIntroAndThenTeachesHowToShoot)
{
    SetFirstLevel({{"Walker"}});
    WriteContent("Levels/Tutorial.asset.json",
                 R"({ "type": "ArenaData", "Waves": [{ "Wave": "Levels/Waves/Heavy" }] })");
    Boot();
    EXPECT_THAT(ReadSave("user"), HasSubstr(R"("SessionCount":1)"));
    // Booting has already counted the session, but the run itself has not begun while the intro
    // plays.
    EXPECT_FALSE(Level::OnGoing());

    WaitForMobs();
    EXPECT_TRUE(Level::Paused()) << "a new kind is introduced";
    // The introduction holds the level for a while, so the tutorial must still be hidden one
    // second later and may only appear once the level runs again.
    RunSeconds(1);
    EXPECT_FALSE(TutorialMenu::Instance()->IsDisplayed());
    RunUntil([] { return TutorialMenu::Instance()->IsShownOrAlmost(); });
    EXPECT_FALSE(Level::Paused());
    EXPECT_TRUE(PlayerMenu::Instance()->IsDisplayed());

    // Nothing that lies over the fight may swallow a shot.
    const Ref<Weapon> weapon = Level::GetPlayer()->GetWeaponHandler().GetWeapon();
    // Ammo is read anew on each pass, so every height is judged by itself: a tap that an overlay
    // caught would leave the count unchanged instead of one lower.
    for (const float height : {0.25f, 0.5f, 0.72f}) {
        const int ammo = weapon->Ammo();
        Tap(Vec2(Screen::Size()) * Vec2(0.4f, height));
        EXPECT_EQ(weapon->Ammo(), ammo - 1) << height;
    }

    // The tutorial takes index 0 in front of the level's own single arena, so index 1 means that
    // the tutorial has been won. It still does not count as a milestone, which is why the number
    // completed stays 0 below.
    FightUntil([] { return Level::GetArena() == 1; });
    EXPECT_THAT(ReadSave("player"), HasSubstr(R"("TutorialCompleted":true)"));
    EXPECT_FALSE(TutorialMenu::Instance()->IsShownOrAlmost());
    EXPECT_EQ(Level::Instance()->MilestonesCompleted(), 0);

    Level::Instance()->Replay();
    EXPECT_EQ(Level::Instance()->Arenas().size(), 1u) << "a replay skips the tutorial";
}

TEST_F(GameFlow, LeavingDuringTheIntroBeginsNoRun)
{
    Boot();
    GameManager::Instance()->Hub();
    WaitForScene();
    // The start of a level is reported when the run begins and not when the scene loads, so
    // leaving this early must record nothing at all.
    EXPECT_THAT(EventNames(), testing::IsEmpty());
}

TEST_F(GameFlow, AVictoryPaysOnceUnlocksTheNextLevelAndLeadsToTheHub)
{
    BootIntoLevel({{"WalkerPair"}, {"Boss"}});
    FightUntil([] { return !Level::OnGoing(); });
    EXPECT_THAT(ReadSave("player"), HasSubstr(R"("LevelUnlocked":1)"));
    // The order is part of the check: each arena reports its start, then the end of the step, then
    // its success, and the level's own two events enclose them. Arenas are numbered from 1 and
    // padded to four digits, so index 1 appears as 0002.
    EXPECT_THAT(EventNames(),
                ElementsAre("gameplay_level_start", "start:0001", "gameplay_level_step_end", "success:0001",
                            "start:0002", "gameplay_level_step_end", "success:0002", "gameplay_level_end"));

    // The second tap of each pair must have no effect. The balances checked further down are those
    // of a single victory and a single rank, so a reward paid twice would show there.
    DoubleTap(ButtonOf(*EndMenu::Instance(), "Collect"));
    EXPECT_EQ(RankMaster::Rank(), 2);
    EXPECT_THAT(ReadSave("rank"), HasSubstr(R"("Rank":2)"));
    const SceneObject& rankUpButton = ButtonOf(*RankUpMenu::Instance(), "Collect");
    EXPECT_TRUE(Level::Instance()) << "leaving waits for the rank-up menu";
    DoubleTap(rankUpButton);
    WaitForScene();

    const float coins = GameManager::Settings()->Soft().Calculate(2, 0, 0) + RankMaster::Soft(2);
    EXPECT_EQ(GameManager::GetAccount()->Get(Vault::SoftCurrency()), coins);
    EXPECT_EQ(GameManager::GetAccount()->Get(Vault::HardCurrency()), 5);
    EXPECT_FALSE(Level::Instance());
    EXPECT_FALSE(RankUpMenu::Instance()->IsDisplayed());
    EXPECT_EQ(HubMenu::Instance()->SelectedLevelData()->SaveId(), 1);
    EXPECT_EQ(ReadSave("analytics"), "");

    DoubleTap(ButtonOf(*HubMenu::Instance(), "Start"));
    WaitForScene();
    EXPECT_EQ(Level::Index(), 1);
    // A double tap that loaded the scene twice would leave two levels alive.
    EXPECT_EQ(FindComponents<Level>().size(), 1u);
    EXPECT_FALSE(HubMenu::Instance()->IsDisplayed());
}

TEST_F(GameFlow, ADefeatSendsOnlyTheFailAndItsReplayVisitsEveryArena)
{
    BootIntoLevel({{"Walker"}, {"Walker"}, {"Walker"}});
    FightUntil([] { return Level::GetArena() == 1; });
    WaitForMobs();
    // Cleared only once the second arena's mobs are there, so that its start and the whole first
    // arena are out of the list and just the events of the defeat remain.
    events.clear();
    Level::Instance()->DebugLoose();
    EXPECT_THAT(EventNames(), ElementsAre("gameplay_level_step_end", "fail:0002", "gameplay_level_end"));
    EXPECT_FALSE(MobMaster::Instance()->AllDead()) << "the mobs stay";
    EXPECT_EQ(Operator::Mob::Experience::Modifier().Multiplier(), 1);
    EXPECT_EQ(Progress().LevelUnlocked, 0);

    DoubleTap(ButtonOf(*EndMenu::Instance(), "Collect"));
    // Cleared after collecting, so that the list compared at the end holds the replay alone.
    events.clear();
    DoubleTap(ButtonOf(*EndMenu::Instance(), "Replay"));
    EXPECT_TRUE(MobMaster::Instance()->Mobs().empty());
    EXPECT_EQ(FindComponents<Player>().size(), 1u);

    FightUntil([] { return !Level::OnGoing(); });
    std::vector<std::string> names = EventNames();
    // The step ends are taken out to leave plain pairs of start and success, which show that the
    // replay begins again at arena 1 and skips none of the three.
    std::erase(names, "gameplay_level_step_end");
    EXPECT_THAT(names, ElementsAre("gameplay_level_start", "start:0001", "success:0001", "start:0002", "success:0002",
                                   "start:0003", "success:0003", "gameplay_level_end"));
}

TEST_F(GameFlow, GoingHomeFromThePauseMenuLeavesNothingOfTheRunBehind)
{
    BootIntoLevel({{"WalkerFile"}});
    WaitForMobs();
    Tap(ButtonOf(*PlayerMenu::Instance(), "Pause"));
    EXPECT_TRUE(Level::Paused());
    DoubleTap(ButtonOf(*PauseMenu::Instance(), "Home"));
    WaitForScene();
    // Gives anything that the abandoned run had still scheduled the time to show up in the hub.
    RunSeconds(3);

    EXPECT_TRUE(HubMenu::Instance()->IsDisplayed());
    EXPECT_FALSE(PlayerMenu::Instance()->IsDisplayed());
    EXPECT_TRUE(MobMaster::Instance()->Mobs().empty());
    EXPECT_EQ(Operator::Mob::Experience::Modifier().Multiplier(), 1);

    Tap(ButtonOf(*HubMenu::Instance(), "Start"));
    WaitForScene();
    FightUntil([] { return !Level::OnGoing(); });
    // Equality proves that the count starts afresh: kills carried over from the first run would
    // push it above the size of the wave.
    EXPECT_EQ(Level::KillCount(), Resources::Require<WaveData>("Levels/Waves/WalkerFile")->GetMobCount());
}

TEST_F(GameFlow, ALaterStartOpensOnTheHubAndASwipeChoosesAnotherLevel)
{
    WriteVeteranSave(2);
    WriteSave("rank", R"({ "Rank": 3, "Experience": 2500 })");
    Boot();
    // The stored experience already covers a rise, and booting applies it: going from rank 3 to 4
    // costs 2000, which leaves 500 of the 2500.
    EXPECT_EQ(RankMaster::Rank(), 4);
    EXPECT_EQ(RankMaster::Experience(), 500);

    HubMenu& hub = *HubMenu::Instance();
    const SceneObject& start = ButtonOf(hub, "Start");
    const Vec2 card = ScreenPointOf(hub.GetTransform().Find("Body/SafeArea/Carousel")->GetSceneObject());
    // A fifth of the screen's width, centred on the card: the swipe runs from a tenth right of it
    // to a tenth left of it, which moves on to the next level. The reverse moves back.
    const Vec2 flick(Screen::Size().x / 5, 0);
    EXPECT_EQ(hub.SelectedLevelData()->SaveId(), 2);

    Swipe(card + flick / 2.0f, card - flick / 2.0f);
    EXPECT_EQ(hub.SelectedLevelData()->SaveId(), 3);
    Tap(start);
    RunSeconds(1);
    EXPECT_TRUE(hub.IsDisplayed()) << "that level is locked";

    // Two swipes back lead from 3 over 2 to 1, a level that is unlocked, so this time the same
    // button starts it.
    for (int i = 0; i < 2; ++i)
        Swipe(card - flick / 2.0f, card + flick / 2.0f);
    Tap(start);
    WaitForScene();
    EXPECT_EQ(Level::Index(), 1);
}

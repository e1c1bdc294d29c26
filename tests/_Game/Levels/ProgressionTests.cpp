/*
 * Covers the numbers behind progress: formulas, ranks, rewards, the walk along a path and the
 * figures reported to analytics. The plain tests need no running game, while those on the fixture
 * boot it, or at least use its content helpers. Content is written before the asset is loaded or
 * the game booted, since the values are read at that point. The analytics tests clear the recorded
 * events right before the action of interest and then inspect what that action sent.
 */
#include "../support/TestGame.h"

#include "Engine/Spline/Spline.h"
#include "PlinkardTools/Vault/Vault.h"
#include "_Game/Actors/Mobs/Mob.h"
#include "_Game/Actors/Player/Player.h"
#include "_Game/Analytics/AnalyticMaster.h"
#include "_Game/Analytics/AnalyticsService.h"
#include "_Game/Levels/Data/LevelLibrary.h"
#include "_Game/Levels/Flow/Milestone.h"
#include "_Game/Levels/GameManager.h"
#include "_Game/Levels/Path/PathwayFollow.h"
#include "_Game/Levels/Rank/RankMaster.h"
#include "_Game/Levels/Rewards/RewardHandler.h"
#include "_Game/Weapons/Data/WeaponData.h"
#include "_Game/Weapons/Explosions/ExplosionMaster.h"
#include "_Game/Weapons/Runtime/Weapon.h"
#include "_Game/Weapons/Runtime/WeaponHandler.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

// Turns rewards into their displayed text in list order, so that one comparison checks the
// amounts, the order and how many entries are left after merging.
std::vector<std::string> Printed(const RewardList& rewards)
{
    std::vector<std::string> texts;
    for (const std::shared_ptr<Reward>& reward : rewards)
        texts.push_back(reward->Print());
    return texts;
}

} // namespace

struct Progression : TestGame {};

TEST(Formulas, AModifierReachesEveryFormulaOfItsKindAndNoOther)
{
    Operator::Mob::Health health;
    health.BaseValue = 10;
    health.GainPerArena = 2;
    health.GainPerLevel = 5;
    // The modifier is reached through the type and not through the object, so it applies to every
    // mob health formula, including the one created above.
    Operator::Mob::Health::Modifier().AddAdder("a", 4);
    Operator::Mob::Health::Modifier().AddMultiplier("b", 3);

    // Raw value: 10 + 3 × 2 for the arenas + 1 × 5 for the level = 21. The modified value adds
    // before it multiplies: (21 + 4) × 3 = 75, where the other order would give 67. Mob damage and
    // player health have modifiers of their own and stay as they are.
    EXPECT_EQ(health.CalculateRaw(3, 1, 0), 21);
    EXPECT_EQ(health.Calculate(3, 1, 0), 75);
    EXPECT_EQ(Operator::Mob::Damage().Calculate(3, 1, 2), 7);
    EXPECT_EQ(Operator::Player::Health().Calculate(3), 4);
}

TEST(Palette, MatchesIdsInAnyCaseAndKeepsTheFirstOfTwo)
{
    WriteContent("Colors.asset.json", R"({ "type": "Palette", "colors": [
        { "id": "Red", "color": "#FF0000" }, { "id": "red", "color": "#00FF00" }] })");
    // Has to be announced before the asset is loaded, because the warning comes out during
    // loading. The two ids clash since case is ignored, and the first entry keeps its colour.
    ExpectLog("Duplicate color ID detected: red", LogType::Warning);
    const auto palette = Resources::Require<Palette>("Colors");

    EXPECT_EQ(palette->GetColorHexaById("RED"), "FF0000FF");
    // An unknown id yields white, but still with the alpha that was asked for.
    EXPECT_THAT(palette->GetColorById("none", 0.5f), IsNear(Color::White.WithAlpha(0.5f)));
}

TEST(Pathway, SnapsAStopOntoItselfAndIsWalkedAtASteadySpeed)
{
    const auto path = Spawn(R"({ "components": {
        "Spline": { "points": [[0, 0, 0], [20, 0, 0]] }, "Pathway": { "_spline": "." } } })")
                          ->GetComponent<Pathway>();
    const auto stop = Spawn<Waypoint>();
    // The stop lies 3 units beside the path and is moved to the nearest point on it, (10, 0, 0).
    stop->GetTransform().SetPosition({10, 0, 3});
    path->Initialized({stop, {}});
    EXPECT_THAT(stop->Position(), IsNear(Vec3(10, 0, 0), 0.01f));

    const auto walker = Spawn<PathwayFollow>();
    walker->Initialize(path);
    walker->SetSpeed(5);
    // On arrival the callback sends the walker on to the end of the path, so a new walk begins
    // while the old one is being finished.
    walker->GoTo(*path->TryGetSegment(*stop), [&] { walker->Exit(); });
    RunSeconds(1);
    walker->Pause();
    RunSeconds(1);
    // One second at speed 5 makes 5 units, and the paused second adds nothing.
    EXPECT_THAT(walker->GetTransform().Position(), IsNear(Vec3(5, 0, 0), 0.1f));
    EXPECT_THAT(walker->GetTransform().Forward(), IsNear(Axis::Right));

    walker->Resume();
    // The stop is 5 units ahead, so it is reached after one of these two seconds. The other is
    // spent on the walk that the callback started.
    RunSeconds(2);
    EXPECT_TRUE(walker->IsFollowing()) << "arriving started another walk";
    RunUntil([&] { return !walker->IsFollowing(); });
    EXPECT_THAT(walker->GetTransform().Position(), IsNear(path->Exit()));
}

TEST_F(Progression, TheRankRisesByOneAtMostForEachGain)
{
    Boot();
    EXPECT_FALSE(RankMaster::Gain(499));
    // The total is now 5000, enough for two ranks, yet a call grants only one. The surplus is
    // kept, and a gain of 0 is enough to collect the next rank. The two rises cost 1500 together,
    // which leaves the 3500 in the save.
    EXPECT_TRUE(RankMaster::Gain(4501));
    EXPECT_EQ(RankMaster::Rank(), 2);
    EXPECT_TRUE(RankMaster::Gain(0));
    EXPECT_THAT(ReadSave("rank"), testing::HasSubstr(R"("Rank":3,"Experience":3500)"));

    EXPECT_THAT(Printed(RankMaster::GetRewardsAt(1)), ElementsAre("10"));
    EXPECT_THAT(Printed(RankMaster::GetRewardsAt(2)), ElementsAre("20", "+1", "+5"));
}

TEST_F(Progression, RewardsOfAKindMergeAndLeaveTheOriginalsAlone)
{
    // The bases are chosen so that the results show what was added. For two arenas at level 1 each
    // grows by 3: the currency to 120, the rank experience of a win to 40 and that of a defeat to
    // 0.
    WriteContent("GameSettings.asset.json", R"({ "type": "GameSettings",
        "Soft": { "BaseValue": 117 }, "WinRank": { "BaseValue": 37 }, "LooseRank": { "BaseValue": -3 } })");
    Boot();
    // The last entry has no currency. It prints as question marks and must stay an entry of its
    // own.
    const RewardList extras{std::make_shared<CurrencyReward>(Vault::SoftCurrency(), 30),
                            std::make_shared<CurrencyReward>(Vault::HardCurrency(), 10),
                            std::make_shared<ExperienceReward>(5), std::make_shared<CurrencyReward>()};
    const auto handler = Spawn<RewardHandler>();

    handler->Level(true, 2, 1, 0);
    handler->Add(extras);
    // Merged by kind: 120 + 30 = 150 and 40 + 5 = 45. The other two find no partner and are
    // appended.
    EXPECT_THAT(Printed(handler->Rewards()), ElementsAre("150", "+45", "10", "???"));
    handler->Add(extras);
    // Merging has to add to the handler's own rewards. If it added to the objects passed in, the
    // second call would have changed these amounts.
    EXPECT_THAT(Printed(extras), ElementsAre("30", "10", "+5", "???"));

    handler->Clear();
    handler->Level(false, 2, 1, 0);
    // The experience of this defeat comes to 0, and such a reward is left out of the list.
    EXPECT_THAT(Printed(handler->Rewards()), ElementsAre("120"));
}

TEST_F(Progression, StepsAreNumberedThroughTheWholeGame)
{
    SetFirstLevel({{"Walker"}, {"Walker"}, {"Walker"}});
    // Based on the first level, so it has three arenas as well and the library holds six steps.
    WriteContent("Second.asset.json", R"({ "basedOn": "Levels/Level1" })");
    WriteContent("Two.asset.json", R"({ "type": "LevelLibrary", "_items": ["Levels/Level1", "Second"] })");
    const auto levels = Resources::Require<LevelLibrary>("Two");

    // Three steps of the first level, then arena index 2 as the third of the second: 3 + 3 = 6. A
    // level past the end gives 7, the number after the last step, and a negative one gives 1.
    EXPECT_EQ(levels->GetLevelIndexForAnalytics(1, 2), 6);
    EXPECT_EQ(levels->GetLevelIndexForAnalytics(5, 2), 7);
    EXPECT_EQ(levels->GetLevelIndexForAnalytics(-1, 2), 1);
}

TEST_F(Progression, AStepReportsItsKillsBySourceAndItsDuration)
{
    BootIntoLevel({{"Walker"}});
    WaitForMobs();
    for (const char* source : {"explosion", "Pistol", "explosion"})
        AnalyticMaster::RegisterKill(source);
    // Restarted here so that the walk to the arena is not part of the duration, only the 90 frames
    // that follow.
    AnalyticsService::StartTimer();
    RunFrames(90);
    events.clear();
    Level::Instance()->DebugKillAllMobs();

    ASSERT_EQ(events.size(), 3u);
    EXPECT_THAT(events[0].fields, Contains(AnalyticsField{"kills_details", "{explosion:2,Pistol:1}"}));
    EXPECT_THAT(events[0].fields, Contains(AnalyticsField{"bullets_details", "{}"}));
    // The total counts mobs that died, here the one killed below, and is independent of the three
    // kills registered by source.
    EXPECT_THAT(events[0].fields, Contains(AnalyticsField{"kill_zombies_total", 1.0f}));
    EXPECT_THAT(events[0].fields, Contains(AnalyticsField{"uid", 1}));
    EXPECT_EQ(events[1].kind, AnalyticsEvent::Kind::LevelComplete);
    // The 90 frames are reported as 150, which matches hundredths of a second at 60 frames a
    // second.
    EXPECT_EQ(events[2].name, "customProgression:success:0001:150");
}

TEST_F(Progression, AStepCountsTheKillThatEndsItForItsSourceWonOrLost)
{
    BootIntoLevel({{"Walker"}, {"Walker"}, {"Walker"}});
    const Ref<Weapon> weapon = Level::GetPlayer()->GetWeaponHandler().GetWeapon();
    const std::string name = weapon->Data()->DisplayName();
    // Takes the first step end since the list was last cleared. If there is none, the empty list
    // makes the following check fail instead of reading past the end.
    const auto stepEnd = [&] {
        const auto found = std::ranges::find(events, "gameplay_level_step_end", &AnalyticsEvent::name);
        return found != events.end() ? found->fields : std::vector<AnalyticsField>{};
    };
    // Clears before it waits, so each part of the test sees only the events of its own arena.
    const auto nextWalker = [&] {
        events.clear();
        WaitForMobs();
        return MobMaster::Instance()->Mobs().front();
    };

    // The weapon's first kill wins the step, from inside its hit.
    const Ref<Mob> shot = nextWalker();
    // Aims afresh on every pass, since the walker moves, and drops the height because shots are
    // directed in the ground plane.
    RunUntil([&] {
        const Vec3 line = shot->WorldPosition() - Level::GetPlayer()->GetPawn().WorldPosition();
        weapon->Shoot(Normalized(Vec2(line.x, line.z)));
        return shot->IsDead();
    });
    EXPECT_THAT(stepEnd(), Contains(AnalyticsField{"kill_zombies_total", 1.0f}));
    EXPECT_THAT(stepEnd(), Contains(AnalyticsField{"kills_details", "{" + name + ":1}"}));

    // So does a blast's, from inside its damage.
    const Ref<Mob> blasted = nextWalker();
    ExplosionMaster::Instance()->Explosion(ExplosionMaster::ExplosionType::DEFAULT, blasted->WorldPosition(), 1, 1000,
                                           Pawn::PlayerFaction);
    EXPECT_THAT(stepEnd(), Contains(AnalyticsField{"kill_zombies_total", 1.0f}));
    // Only the blast is listed. A weapon kill registered too late for the step before would turn
    // up here.
    EXPECT_THAT(stepEnd(), Contains(AnalyticsField{"kills_details", "{explosion:1}"}));

    // A lost step ends with no kill behind it.
    nextWalker();
    // As the weapon reports a kill of an earlier mob of the step.
    AnalyticMaster::RegisterKill(name);
    Level::Instance()->DebugLoose();
    EXPECT_THAT(stepEnd(), Contains(AnalyticsField{"step_outcome", "failed"}));
    EXPECT_THAT(stepEnd(), Contains(AnalyticsField{"kills_details", "{" + name + ":1}"}));
}

TEST_F(Progression, TheFrameRateIsReportedOverItsFirstFiveHundredSamples)
{
    WriteVeteranSave();
    Boot();
    Tap(Vec2(1));
    events.clear();
    // Fills the whole sample store, so later frames no longer count and the result depends on
    // these values alone. The average of 20 and 31 is 25.5 and is reported cut to 25.
    for (int i = 0; i < AnalyticsService::MAX_REGISTERED_VALUES; ++i)
        AnalyticsService::GetFps(i % 2 == 0 ? 20 : 31);
    // One second past the sending period, so exactly one report is due.
    RunSeconds(AnalyticsService::SEND_EVENT_PERIOD + 1);

    ASSERT_EQ(events.size(), 1u) << "the first touch starts the sampling twice, and only one loop may run";
    EXPECT_THAT(events[0].fields,
                ElementsAre(AnalyticsField{"average", "25"}, AnalyticsField{"min", "20"}, AnalyticsField{"max", "31"}));
}

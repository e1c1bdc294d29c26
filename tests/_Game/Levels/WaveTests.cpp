/*
 * Tests how waves are timed, placed and completed, on an arena without the rest of the game. A
 * small fixture writes three waves, sets a single point spawner and records when mobs appear and
 * how often the arena is completed. Its tests start a fight from a list of waves and compare the
 * recorded times with sums worked out by hand. The last test leaves the director out and samples
 * the spawners' areas directly.
 */
#include "_Game/Levels/Waves/ArenaData.h"
#include "_Game/Levels/Waves/MobMaster.h"
#include "_Game/Levels/Waves/WaveData.h"
#include "_Game/support/TestArena.h"

#include <set>

using testing::ElementsAre;
using testing::FloatNear;

namespace {

// Both extra texts are pasted as raw JSON members, so they need their quotes and names, and an
// empty one leaves the defaults. The result is fetched by the base type, which suits every kind of
// spawner.
Ref<MobSpawner> PlaceSpawner(std::string_view kind, std::string_view fields, std::string_view transform = "")
{
    return Spawn(fmt::format(R"({{ "components": {{ "Transform": {{ {} }}, "{}": {{ {} }} }} }})", transform, kind,
                             fields))
        ->GetComponent<MobSpawner>();
}

// Spawns happen on frames, so a recorded time can lie slightly past the exact one.
testing::Matcher<float> About(float seconds)
{
    return FloatNear(seconds, 0.06f);
}

/// Its waves are "One" walker, a "File" of four over two seconds, and one that no spawner serves, "Lost".
struct Waves : TestArena {
    void SetUp() override
    {
        TestArena::SetUp();
        WriteContent("One.asset.json",
                     R"({ "type": "WaveData", "Spawner": "POINT", "Mobs": [{ "Mob": "Mobs/Walker" }] })");
        // Inherits the walker but asks for a line spawner, while the fixture places only a point
        // spawner.
        WriteContent("Lost.asset.json", R"({ "basedOn": "One", "Spawner": "LINE" })");
        WriteContent("File.asset.json", R"({ "basedOn": "One", "Duration": 2, "Mobs": [
            { "Mob": "Mobs/Walker" }, { "Mob": "Mobs/Walker" }, { "Mob": "Mobs/Walker" }, { "Mob": "Mobs/Walker" }] })");

        director = MobMaster::Instance();
        director->SetSpawners({PlaceSpawner("PointMobSpawner", "", R"("position": [0, 0, 15])")});
        director->Spawned.Add(player.Get(), [this] { spawnTimes.push_back(static_cast<float>(Time::Now() - start)); });
        // Switches the director off from inside its own notice, so it must cope with that while it
        // is still reporting.
        director->Completed.Add(player.Get(), [this] {
            ++completions;
            director->Deactivate();
        });
    }

    void Begin(std::string_view waves)
    {
        WriteContent("Fight.asset.json", fmt::format(R"({{ "type": "ArenaData", "Waves": [{}] }})", waves));
        director->SetData(Resources::Require<ArenaData>("Fight"));
        director->Activate();
        start = Time::Now();
    }

    void KillAll() const
    {
        for (const Ref<Mob> mob : director->Mobs())
            mob->Kill();
    }

    Ref<MobMaster> director;
    double start = 0;
    std::vector<float> spawnTimes;
    int completions = 0;
};

} // namespace

TEST_F(Waves, FollowOneAnotherOnTheMobsClockAndTheLastKillCompletesTheArena)
{
    SetSlowMotion(0.5f);
    // Each time counts from the wave before and lasts twice as long at half speed. The first comes
    // at 0.5 / 0.5 = 1 second, the one without a spawner passes at 2 and the last comes at 4. A
    // wave that cannot spawn therefore keeps its place in the schedule.
    Begin(R"({ "Wave": "One", "Time": 0.5 }, { "Wave": "Lost", "Time": 0.5 }, { "Wave": "One", "Time": 1 })");
    RunSeconds(5);
    EXPECT_THAT(spawnTimes, ElementsAre(About(1), About(4)));

    director->Mobs()[0]->Kill();
    // One mob is still alive, so the arena may not be completed yet.
    EXPECT_EQ(completions, 0);
    KillAll();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(director->KillCount(), 2);
}

TEST_F(Waves, TheNextIsHurriedWhenTheFieldIsClear)
{
    Begin(R"({ "Wave": "One" }, { "Wave": "One", "Time": 30 })");
    RunSeconds(1);
    KillAll();
    RunSeconds(1);
    // The second wave was due at 30 seconds. The field is cleared at 1, and it comes half a second
    // later.
    EXPECT_THAT(spawnTimes, ElementsAre(About(0), About(1.5f)));
}

TEST_F(Waves, ATimedOneIgnoresSlowMotionWaitsOutAPauseAndHoldsTheArenaOpen)
{
    SetSlowMotion(0.2f);
    Begin(R"({ "Wave": "File" })");
    RunSeconds(0.75f);
    KillAll();
    director->Pause();
    RunSeconds(1.25f);
    director->Resume();
    RunSeconds(1);

    // Four mobs over two seconds means one every 0.5. The third falls due at 1, during the pause
    // from 0.75 to 2, and appears as soon as the pause ends. The fourth follows half a second
    // after it.
    EXPECT_THAT(spawnTimes, ElementsAre(About(0), About(0.5f), About(2), About(2.5f)));
    // The first two died early, but an empty field does not complete the arena while the wave has
    // mobs to come.
    EXPECT_EQ(completions, 0);
    KillAll();
    EXPECT_EQ(completions, 1);
}

TEST_F(Waves, ClearingEndsATimedOneAndAMobThatItRecyclesLaterCountsOnce)
{
    Begin(R"({ "Wave": "File" })");
    RunSeconds(0.75f);
    director->Clear();
    RunSeconds(2);
    EXPECT_TRUE(director->Mobs().empty());

    SpawnMob("Mobs/Walker", {0, 8})->Kill();
    // Clearing is not killing, so the two mobs removed before do not count. A recycled mob that
    // was still registered from its earlier life would count twice here.
    EXPECT_EQ(director->KillCountTotal(), 1);
}

TEST_F(Waves, DeactivatingEndsATimedOneAndLeavesItsMobs)
{
    Begin(R"({ "Wave": "File" })");
    RunSeconds(0.75f);
    director->Deactivate();
    RunSeconds(2);
    // The two that appeared at 0 and 0.5 seconds stay, and no third one follows.
    EXPECT_EQ(director->Mobs().size(), 2u);
}

TEST_F(Waves, AnArenaWithNoneIsAContentError)
{
    EXPECT_THROW(Begin(""), ContentError);
}

TEST_F(Waves, UseEverySpawnerThatSuitsBeforeAnyTwice)
{
    const auto at = [](int x, std::string_view fields = "") {
        return PlaceSpawner("PointMobSpawner", fields, fmt::format(R"("position": [{}, 0, 10])", x));
    };
    // The last spawner is declared as a line type, so a point wave must pass it over and 8 never
    // shows up among the places used.
    director->SetSpawners({at(-4), at(0), at(4), at(8, R"("_type": "LINE")")});

    // Random choice would hit all three places in 6 of 27 cases, so passing three rounds by luck
    // is rare, about 1 in 91.
    for (int round = 0; round < 3; ++round) {
        std::set<float> used;
        for (int i = 0; i < 3; ++i)
            director->TrySpawnWave(Resources::Require<WaveData>("One"));
        for (const Ref<Mob> mob : director->Mobs())
            used.insert(mob->WorldPosition().x);
        EXPECT_THAT(used, ElementsAre(-4, 0, 4));
        director->Clear();
    }
}

TEST_F(Waves, LayTheirMobsOutTowardsTheCentreAtTheArenasDifficulty)
{
    WriteContent("Aside.asset.json", R"({ "basedOn": "One", "Mobs": [{ "Mob": "Mobs/Walker", "Position": [1, 2] }] })");
    // Measured before the difficulty is raised, to serve as the base for the tripled health below.
    const float health = SpawnMob("Mobs/Walker", {0, 8})->MaxHealth();
    director->SetDifficulty(3);

    director->SpawnWave(Resources::Require<WaveData>("Aside"), {8, 0, 0});

    const auto mob = director->Mobs().back();
    // Seen from (8, 0, 0) the centre lies towards negative x. The 2 in the wave's layout leads
    // that way, to x = 6, and the 1 goes sideways, to z = 1.
    EXPECT_THAT(mob->WorldPosition(), IsNear(Vec3(6, 0, 1)));
    EXPECT_EQ(mob->Health(), 3 * health);
}

TEST(MobSpawners, FillTheirAreasWhichTurnAndScaleWithThem)
{
    struct Case {
        const char* kind;
        const char* fields;
        float nearest;
        float furthest;
        /// From the spawner's forward axis.
        float widestAngle;
    };
    // Distances are doubled by the scale of 2. The line from (0, 1) to (1, 1) lies 1 to 1.41 away,
    // hence 2 to 2.83, and reaches 45 degrees to the side. An angle of 60 means 30 to either side
    // of forward.
    const Case cases[] = {
        {"LineMobSpawner", R"("_start": [0, 1], "_end": [1, 1])", 2, 2.83f, 45},
        {"CircleMobSpawner", R"("_radius": 3, "_edgeOnly": true)", 6, 6, 180},
        {"CircleMobSpawner", R"("_radius": 1, "_angle": 60)", 0, 2, 30},
        {"DonutMobSpawner", R"("_innerRadius": 2, "_outerRadius": 3)", 4, 6, 90},
    };

    for (const auto& [kind, fields, nearest, furthest, widestAngle] : cases) {
        const auto spawner = PlaceSpawner(kind, fields, R"("rotation": [0, 90, 0], "scale": 2)");
        std::set<float> distances;
        float angle = 0;
        for (int i = 0; i < 2000; ++i) {
            const Vec3 point = spawner->GetPosition();
            distances.insert(glm::length(point));
            // The turn of 90 degrees brings the spawner's forward axis onto the world's right, so
            // angles are taken from there.
            angle = std::max(angle, AngleBetween(point, Axis::Right));
        }
        SCOPED_TRACE(fields);
        // The lower bound is looser because few random points fall close to the centre of a disc.
        EXPECT_NEAR(*distances.begin(), nearest, 0.15f);
        EXPECT_NEAR(*distances.rbegin(), furthest, 0.02f);
        EXPECT_NEAR(angle, widestAngle, 1);
    }
}

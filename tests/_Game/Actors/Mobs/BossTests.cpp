/*
 * Runs a boss through its cycle of rests, jumps and throws, and breaks in on it with pauses,
 * shots, burns and death. SetUp spawns the boss nine units ahead of the hero for each test. The
 * tests let simulated time pass until a state, a height or a rock appears, then look at the boss,
 * the hero's health and the pawns left in the arena.
 */
#include "_Game/Actors/Mobs/BruteBoss.h"
#include "_Game/Actors/Player/Rotator.h"
#include "_Game/Analytics/AnalyticMaster.h"
#include "_Game/Levels/Waves/MobMaster.h"
#include "_Game/Weapons/Projectiles/ProjectileMaster.h"
#include "_Game/support/TestArena.h"

namespace {

using State = Mob::State;

struct BossTest : TestArena {
    void SetUp() override
    {
        TestArena::SetUp();
        boss = SpawnMob("Mobs/Boss", {0, 9}).As<BruteBoss>();
    }

    /// Empty while none is in the air.
    static Ref<Pawn> Rock()
    {
        // A rock is itself a pawn, told from the others by its Projectile component, which is why
        // it can be shot.
        for (const Ref<Pawn> pawn : Pawn::Instances()) {
            if (pawn->GetComponent<Projectile>())
                return pawn;
        }
        return {};
    }

    void RunUntilAirborne() const
    {
        RunUntil([this] { return boss->WorldPosition().y > 0.5f; });
    }

    Ref<BruteBoss> boss;
};

} // namespace

TEST_F(BossTest, RestsJumpsThrowsJumpsAndRestsAgain)
{
    for (const State state : {State::MOVING, State::ATTACKING, State::MOVING, State::WAITING, State::MOVING}) {
        // The state is captured afresh on each pass, so each wait ends at the very next change and
        // a skipped or extra state fails the comparison.
        RunUntil([&, before = boss->CurrentState()] { return boss->CurrentState() != before; });
        EXPECT_EQ(boss->CurrentState(), state);
        EXPECT_EQ(boss->CanTakeDamage(), state != State::MOVING);
    }

    // The rock is still flying when the states above have passed, so its hit is awaited
    // separately.
    RunUntil([this] { return !Hero().FullHealth(); });
    RunFrames();
    EXPECT_FALSE(Rock());
}

TEST_F(BossTest, PicksASpotWhereTheSweepWillPoint)
{
    player->ResetRotation();
    player->GetRotator().SetSpeed(1, 0);
    // A speed of 1 sweeps 100 degrees a second, so 0.9 seconds from straight ahead come to 90
    // degrees, which is right. Only the direction is compared.
    EXPECT_THAT(Normalized(boss->GetPositionAheadOfPlayerAim(0.9f)), IsNear(Axis::Right));
}

TEST_F(BossTest, ItsRockCanBeShotDownAndThenDoesNoHarm)
{
    RunUntil([] { return static_cast<bool>(Rock()); });
    // Holds the boss, so that no second rock can spoil the checks below.
    MobMaster::Instance()->Pause();
    RunSeconds(0.3f);

    FireAt(Rock()->PlanePosition());
    RunSeconds(0.5f);
    EXPECT_FALSE(Rock());

    RunSeconds(5);
    EXPECT_TRUE(Hero().FullHealth());
    EXPECT_TRUE(ProjectileMaster::Instance()->Projectiles().empty());
}

TEST_F(BossTest, HangsInTheAirThroughAPause)
{
    RunUntilAirborne();
    MobMaster::Instance()->Pause();
    const Vec3 place = boss->WorldPosition();
    RunSeconds(2);
    EXPECT_THAT(boss->WorldPosition(), IsNear(place));

    MobMaster::Instance()->Resume();
    RunUntil([this] { return boss->CurrentState() == State::ATTACKING; });
    // The jump is finished after the pause: the boss is back on the ground by the time it attacks.
    EXPECT_NEAR(boss->WorldPosition().y, 0, 1e-3f);
}

TEST_F(BossTest, BurntToDeathInTheAirCountsAsAKill)
{
    // One tick is far more than the boss's health, and a second has room for many, so ticks after
    // the death must not add to the count.
    WriteContent("Blaze.asset.json",
                 R"({ "type": "DamageOverTimeEffect", "Intensity": 1e6, "DelayBetweenTick": 0.05 })");
    RunUntilAirborne();
    boss->GetEffectHandler().Add(*boss, Resources::Require<EffectData>("Blaze"));
    RunSeconds(1);
    EXPECT_EQ(AnalyticMaster::KillCount, 1);
}

TEST_F(BossTest, KilledInTheAirThrowsNothingAndComesBackAfresh)
{
    RunUntilAirborne();
    boss->Kill();
    RunSeconds(6);
    EXPECT_TRUE(Hero().FullHealth());

    // The pool hands back the same object, so anything left over from the broken jump would show
    // here: it must be vulnerable again and still able to throw.
    ASSERT_EQ(SpawnMob("Mobs/Boss", {0, 9}), boss);
    EXPECT_TRUE(boss->CanTakeDamage());
    RunUntil([] { return static_cast<bool>(Rock()); });
}

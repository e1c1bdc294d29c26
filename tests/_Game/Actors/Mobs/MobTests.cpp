/*
 * Follows mobs from their spawn through walking, striking and dying to their reuse from the pool,
 * and disturbs them with slow motion, pauses, stuns and held states. The fixture's helpers let
 * time run until a condition holds and return how long that took; several tests use them merely to
 * wait. Expected times are derived from the mob's own data, so they follow changes to that data.
 * Pauses go through MobMaster, which stops the mobs as a group, while PauseChangeState holds a
 * single one.
 */
#include "Engine/Animation/Animator.h"
#include "_Game/Actors/Attacks/PawnAttack.h"
#include "_Game/Actors/Mobs/MobData.h"
#include "_Game/Levels/Waves/MobMaster.h"
#include "_Game/Weapons/Effects/EffectData.h"
#include "_Game/support/TestArena.h"

namespace {

using State = Mob::State;

struct MobTest : TestArena {
    // A second of the mob's time takes 1 / 0.2 = 5 seconds of frame time.
    static constexpr float SlowRate = 0.2f;

    /// Seconds of frame time.
    static float TimeUntil(const std::function<bool()>& condition)
    {
        const double start = Time::Now();
        RunUntil(condition, 60);
        return static_cast<float>(Time::Now() - start);
    }

    static float TimeUntilState(Ref<Mob> mob, State state)
    {
        return TimeUntil([=] { return mob->CurrentState() == state; });
    }

    float TimeUntilHeroIsHurt() const
    {
        // The health is captured at the call, so this waits for the next wound, whatever the hero
        // has suffered before.
        return TimeUntil([this, health = Hero().Health()] { return Hero().Health() < health; });
    }

    static const std::string& Animation(Ref<Mob> mob)
    {
        return mob->GetComponentInChildren<Animator>()->CurrentState();
    }
};

} // namespace

TEST_F(MobTest, RisesWalksStrikesFallsAndReturnsToItsPoolAllInSlowMotion)
{
    SetSlowMotion(SlowRate);
    const auto mob = SpawnMob("Mobs/Walker", {0, 4});
    const PawnAttack& attack = *mob->Attack();
    // Measured before any time passes, because the mob's position changes once it walks.
    const float way = glm::distance(mob->WorldPosition(), attack.GetInRangePosition(Hero()));
    EXPECT_EQ(Animation(mob), "Standing");

    EXPECT_NEAR(TimeUntilState(mob, State::MOVING), mob->SpawnTime() / SlowRate, 0.05f);
    EXPECT_EQ(mob->GetComponentInChildren<Animator>()->Speed(), SlowRate);
    // MoveTime is seconds per unit of distance: 3 units at 0.5 are 1.5 seconds, and 7.5 in slow
    // motion.
    EXPECT_NEAR(TimeUntilState(mob, State::ATTACKING), way * mob->MoveTime() / SlowRate, 0.1f);
    // TriggerTime is a share of Duration: a strike of 1 second that triggers at 0.4 hurts after
    // 0.4 seconds, or 2 in slow motion.
    EXPECT_NEAR(TimeUntilHeroIsHurt(), attack.Duration() * attack.TriggerTime() / SlowRate, 0.05f);
    EXPECT_EQ(Animation(mob), "Attack");
    EXPECT_EQ(Hero().MissingHealth(), mob->Data()->Damage().Calculate(0, 0, 0));

    int eliminations = 0;
    int deaths = 0;
    // Eliminated is raised at the kill itself, Died only once the fall is over, DieTime later.
    mob->Eliminated.Add(player.Get(), [&] { ++eliminations; });
    mob->Died.Add(player.Get(), [&] { ++deaths; });
    mob->Kill();
    // A second kill during the fall must not raise Eliminated again.
    mob->Kill();
    EXPECT_EQ(eliminations, 1);
    EXPECT_EQ(Animation(mob), "Dying");
    // A falling mob can no longer be found as a target, though its object is still active.
    EXPECT_TRUE(Pawn::Circle({}, 10).empty());

    EXPECT_NEAR(TimeUntil([&] { return deaths > 0; }), mob->DieTime() / SlowRate, 0.05f);
    EXPECT_FALSE(mob->IsActiveAndEnabled());

    // Getting the same object back proves that it had returned to its pool; health and animation
    // must have been reset.
    EXPECT_EQ(SpawnMob("Mobs/Walker", {4, 0}), mob);
    EXPECT_TRUE(mob->FullHealth());
    EXPECT_EQ(Animation(mob), "Standing");
    // Takes the reused mob as far as a blow, not just through its spawn.
    TimeUntilHeroIsHurt();
}

TEST_F(MobTest, StrikesAgainAndAgainUntilItsTargetIsDead)
{
    const auto mob = SpawnMob("Mobs/Walker", {0, 2});
    int blows = 0;
    mob->Attack()->Inflicted.Add(player.Get(), [&] { ++blows; });
    // Worth two and a half blows: 1.5 are left after the first, 0.5 after the second, and the
    // third kills. Revive makes the hero start from the new maximum.
    Hero().SetMaxHealth(2.5f * mob->Data()->Damage().Calculate(0, 0, 0));
    Hero().Revive();

    TimeUntil([this] { return Hero().IsDead(); });
    // Time enough for a fourth blow, which must not come.
    RunSeconds(4);

    EXPECT_EQ(blows, 3);
    EXPECT_EQ(mob->CurrentState(), State::WAITING);
}

TEST_F(MobTest, TurnsOnWhoeverHurtsIt)
{
    const auto mob = SpawnMob("Mobs/Heavy", {0, 6});
    Damage(Hero(), mob, 1, false, DamageLibrary::DamageType::RAW, {1, 0}).Trigger();
    // The blow travels to the right, so the mob faces left, against the blow, and not towards the
    // hero straight in front of it.
    EXPECT_THAT(mob->GetTransform().Forward(), IsNear(-Axis::Right));
}

TEST_F(MobTest, StandsStillThroughAPauseAndWalksOnAfterIt)
{
    const auto mob = SpawnMob("Mobs/Walker", {0, 8});
    RunSeconds(1.5f);

    MobMaster::Instance()->Pause();
    const Vec3 place = mob->WorldPosition();
    RunSeconds(2);
    EXPECT_THAT(mob->WorldPosition(), IsNear(place));

    MobMaster::Instance()->Resume();
    TimeUntilHeroIsHurt();
}

TEST_F(MobTest, KilledWhileItsStateIsHeldDiesOnceItIsReleased)
{
    const auto mob = SpawnMob("Mobs/Walker", {0, 8});
    mob->PauseChangeState();
    mob->Kill();
    RunSeconds(1);
    // The kill is remembered but not carried out while the state is held. On release it counts at
    // once, with no frame in between.
    EXPECT_EQ(MobMaster::Instance()->KillCount(), 0);

    mob->ResumeChangeState();
    EXPECT_EQ(MobMaster::Instance()->KillCount(), 1);
    TimeUntil([=] { return !mob->IsActiveAndEnabled(); });
}

TEST_F(MobTest, ASpitterHurtsFromAfarWhenItsSpitLands)
{
    const auto mob = SpawnMob("Mobs/Spitter", {0, 7});
    TimeUntilState(mob, State::ATTACKING);
    const PawnAttack& attack = *mob->Attack();

    // The spit still has to fly after the strike has triggered, hence the extra tenth of a second.
    EXPECT_GT(TimeUntilHeroIsHurt(), attack.Duration() * attack.TriggerTime() + 0.1f);
    EXPECT_GT(mob->WorldPosition().z, 3);
}

TEST_F(MobTest, ABoomerBurstsOnArrivalAndGivesExperienceOnlyWhenItIsShot)
{
    const auto mob = SpawnMob("Mobs/Boomer", {0, 3});
    TimeUntilHeroIsHurt();
    EXPECT_TRUE(mob->IsDead());
    // Its own burst counts as a kill but earns nothing.
    EXPECT_FALSE(mob->GiveExperience());
    EXPECT_EQ(MobMaster::Instance()->KillCount(), 1);

    TimeUntil([=] { return !mob->IsActiveAndEnabled(); });
    // It must be the same object, or the check below would not show that the refusal of experience
    // is undone on reuse.
    ASSERT_EQ(SpawnMob("Mobs/Boomer", {0, 8}), mob);
    mob->Kill();
    EXPECT_TRUE(mob->GiveExperience());
}

TEST_F(MobTest, KilledWhileStunnedFallsWhereItStands)
{
    const auto mob = SpawnMob("Mobs/Walker", {0, 8});
    RunSeconds(1.5f);
    mob->GetEffectHandler().Add(*mob, Resources::Require<EffectData>("Effects/Statuses/Stunned1"));
    const Vec3 place = mob->WorldPosition();

    mob->Kill();
    // Stops short of the full DieTime, while the mob is still falling. Progress beyond half then
    // shows that the stun has not frozen the animation of the death.
    RunSeconds(mob->DieTime() * 0.8f);

    EXPECT_THAT(mob->WorldPosition(), IsNear(place));
    EXPECT_GT(mob->GetComponentInChildren<Animator>()->Progress(), 0.5f);
}

TEST_F(MobTest, NeitherAStunThatEndsNorASpawnBreaksAPause)
{
    const auto stunned = SpawnMob("Mobs/Walker", {0, 2});
    TimeUntilState(stunned, State::ATTACKING);
    stunned->Stun();

    MobMaster::Instance()->Pause();
    // The end of the stun would normally set the mob going again, but the pause still holds it.
    stunned->UnStun();
    // A mob that arrives during the pause must be held too. Both stand two units away, near enough
    // to strike within the four seconds.
    SpawnMob("Mobs/Walker", {2, 0});
    RunSeconds(4);
    EXPECT_TRUE(Hero().FullHealth());

    MobMaster::Instance()->Resume();
    TimeUntilHeroIsHurt();
}

TEST_F(MobTest, ABossHeldBeyondItsRestJumpsOnceItIsReleased)
{
    const auto boss = SpawnMob("Mobs/Boss", {0, 6});
    boss->PauseChangeState();
    RunSeconds(5);
    EXPECT_EQ(boss->CurrentState(), State::WAITING);

    boss->ResumeChangeState();
    // No frame has run since the release, so the overdue change is made inside the call.
    EXPECT_EQ(boss->CurrentState(), State::MOVING);
}

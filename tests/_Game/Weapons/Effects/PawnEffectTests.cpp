/*
 * Checks the effects that act on a pawn's own body, on its death, or on the player's experience
 * and money. They are defined in JSON and given to dummies and mobs through the pawn's handler, or
 * to the player through the receiver, and then the arena is aged. Ageing goes in steps of 1/16
 * second, which add up exactly, so a test can say which tick has fallen and compare health with
 * equality.
 */
#include "_Game/Weapons/Effects/EffectTest.h"

#include "PlinkardTools/Vault/Account.h"
#include "PlinkardTools/Vault/Vault.h"
#include "_Game/Actors/Pawns/PawnRank.h"
#include "_Game/Analytics/AnalyticMaster.h"

using PawnEffects = EffectTest;

TEST_F(PawnEffects, DamageOverTimeTicksToItsEndAndARefreshRestartsTheTicks)
{
    const auto burn = Define(
        R"("type": "DamageOverTimeEffect", "Intensity": 2, "Duration": 3, "ParticleSystem": "Effects/Particles/Burning")");
    Pawn& pawn = Dummy({0, 5});
    Afflict(pawn, burn);
    EXPECT_TRUE(pawn.GetComponentInChildren<ParticleSystem>());
    Age(2.5f);
    // Ticks are a second apart, so 2.5 seconds hold two of them: 100 - 2 * 2 = 96.
    EXPECT_EQ(pawn.Health(), 96);

    Afflict(pawn, burn);
    // Had the half second towards the third tick survived the refresh, that tick would fall within
    // this 0.75. The next 3.25 seconds bring the time since the refresh to 4, past the duration of
    // 3, so three more ticks take 96 to 90.
    Age(0.75f);
    EXPECT_EQ(pawn.Health(), 96);
    Age(3.25f);
    EXPECT_EQ(pawn.Health(), 90) << "the last tick falls in the step that ends it";
    EXPECT_TRUE(pawn.GetEffectHandler().IsEmpty());
    EXPECT_FALSE(pawn.GetComponentInChildren<ParticleSystem>());
}

TEST_F(PawnEffects, AMobThatBurnsToDeathIsOneKill)
{
    Mob& mob = Walker({0, 8});
    // Ten ticks fall due in the second that follows, so damage is still to come when the mob is
    // dead, and it must not count as another kill.
    Afflict(mob, Define(R"("type": "DamageOverTimeEffect", "Intensity": 500, "DelayBetweenTick": 0.1)"));
    Age(1);
    EXPECT_FALSE(mob.CanTakeDamage());
    EXPECT_EQ(AnalyticMaster::KillCount, 1);
}

TEST_F(PawnEffects, HealsAreOnlyForTheHurt)
{
    const auto heal = Define(R"("type": "HealEffect", "Consumable": true, "Intensity": 15)");
    const auto fullHeal = Define(R"("type": "FullHealEffect", "Consumable": true)");
    Pawn& pawn = Dummy({0, 5});
    // A heal that has nothing to mend is refused, so a consumable is not wasted on a pawn at full
    // health.
    EXPECT_FALSE(Afflict(pawn, heal));
    EXPECT_FALSE(Afflict(pawn, fullHeal));

    Damage({}, pawn, 60).Trigger();
    Afflict(pawn, heal);
    EXPECT_EQ(pawn.Health(), 55);
    Afflict(pawn, Define(R"("type": "HealOverTimeEffect", "Intensity": 4, "Duration": 2)"));
    // Lasts a second longer than the effect, to show that it stops: two ticks of 4 take 55 to 63.
    Age(3);
    EXPECT_EQ(pawn.Health(), 63);
    Afflict(pawn, fullHeal);
    EXPECT_EQ(pawn.Health(), 100);
}

TEST_F(PawnEffects, ANewTierOfHealthLeavesExactlyItsOwnMaximum)
{
    struct Case {
        bool multiplier;
        float first, second, firstMaximum, secondMaximum, health;
    };
    // The second tier replaces the first instead of building on it: 100 + 50 is 150, not 170, and
    // 100 * 2 is 200, not 300. Health rises along with an added maximum but stays at 100 under a
    // multiplied one.
    for (const Case& each : {Case{false, 20, 50, 120, 150, 150}, {true, 1.5f, 2, 150, 200, 100}}) {
        const auto tier = [&](int number, float intensity) {
            return Define(fmt::format(R"("type": "HealthEffect", "Multiplier": {}, "Tier": {}, "Intensity": {})",
                                      each.multiplier, number, intensity));
        };
        Pawn& pawn = Dummy({0, 5});
        Afflict(pawn, tier(0, each.first));
        EXPECT_EQ(pawn.MaxHealth(), each.firstMaximum);
        Afflict(pawn, tier(1, each.second));
        EXPECT_EQ(pawn.MaxHealth(), each.secondMaximum);
        EXPECT_EQ(pawn.Health(), each.health);
        pawn.GetEffectHandler().Clear();
        EXPECT_EQ(pawn.MaxHealth(), 100);
    }
}

TEST_F(PawnEffects, ASlowOutlivesTheTierThatItReplaces)
{
    Mob& mob = Walker({0, 14});
    // The first half second lets a change of speed settle and the second is measured, so each call
    // takes a whole second of effect time. The mob walks towards lower z.
    const auto pace = [&] {
        Age(0.5f);
        const float from = mob.WorldPosition().z;
        Age(0.5f);
        return from - mob.WorldPosition().z;
    };
    RunUntil([&] { return mob.WorldPosition().z < 13.5f; });
    const float normal = pace();
    Afflict(mob, Define(R"("type": "SlowEffect", "Intensity": 0.7)"));
    EXPECT_NEAR(pace() / normal, 0.7f, 0.02f);
    Afflict(mob, Define(R"("type": "SlowEffect", "Intensity": 0.4, "Tier": 1, "Duration": 1.125)"));
    EXPECT_NEAR(pace() / normal, 0.4f, 0.02f);
    // The second tier ends 1.125 seconds after it was given, in the unmeasured half of this call.
    // The first would still have time left by then, so full speed shows that it did not come back.
    EXPECT_NEAR(pace() / normal, 1, 0.02f);
}

TEST_F(PawnEffects, AStunHoldsAMobStillAcrossAChangeOfTier)
{
    Mob& mob = Walker({0, 9});
    RunUntil([&] { return mob.WorldPosition().z < 8.5f; });
    Afflict(mob, Define(R"("type": "StunEffect")"));
    Afflict(mob, Define(R"("type": "StunEffect", "Tier": 1, "Duration": 2)"));
    const Vec3 stunnedAt = mob.WorldPosition();
    // Undoing the first stun must not free the mob while the second holds it. That one lasts 2
    // seconds, so the mob is still at 1.75 and walking again by 3.75, before the first would have
    // ended at 5.
    Age(1.75f);
    EXPECT_THAT(mob.WorldPosition(), IsNear(stunnedAt, 0.05f));
    Age(2);
    EXPECT_LT(mob.WorldPosition().z, stunnedAt.z - 0.5f);
}

TEST_F(PawnEffects, AChainOfDeathBlastsKillsEachPawnOnceAndSparesNoFaction)
{
    for (const bool onlyOnce : {false, true}) {
        const auto bomb = Define(fmt::format(
            R"("type": "ExplodeOnDeath", "Intensity": 60, "Range": 2, "OnlyOnce": {}, "Effects": ["Effects/Statuses/Chilled1"])",
            onlyOnce));
        // Both passes share the player and the kill count, so each has to start from a fresh
        // state.
        Hero().Initialize();
        AnalyticMaster::KillCount = 0;
        Pawn& first = Dummy({0, 4}, 10);
        // Stands exactly one blast range, 2, from the first pawn, so that the first death sets off
        // the second.
        Mob& second = Walker({0, 2});
        int deaths = 0;
        first.Died.Add(&first, [&] { ++deaths; });
        second.Eliminated.Add(&first, [&] { ++deaths; });
        Afflict(first, bomb);
        Afflict(second, bomb);

        // Leaves 1 of 10 health. The bomb must go off at the death and not at a hit, so the mob is
        // still whole.
        Damage({}, first, 9).Trigger();
        EXPECT_TRUE(second.FullHealth());
        Damage({}, first, 1).Trigger();
        EXPECT_EQ(deaths, 2);
        EXPECT_EQ(AnalyticMaster::KillCount, 1) << "the first is the kill of whoever hit it";
        EXPECT_EQ(Hero().MissingHealth(), 60) << "only the second blast reaches the player";
        EXPECT_TRUE(Hero().GetEffectHandler().TryGet("Chilled"));
        Destroy(first.GetSceneObject());
        RunFrames();
    }
}

TEST_F(PawnEffects, OnlyOnceDisarmsAPawnThatIsSparedItsDeath)
{
    Pawn& bomb = Dummy({0, 7}, 10);
    Pawn& bystander = Dummy({1, 7});
    Afflict(bomb, Define(R"("type": "ExplodeOnDeath", "Intensity": 5, "OnlyOnce": true)"));
    // Takes back the death each time, so the pawn lives to be dealt a second fatal hit. Only the
    // first may set off the blast: 100 - 5 = 95.
    bomb.Damaged.Add(&bomb, [](Pawn&, Damage& damage) { damage.Fatal = false; });
    Damage({}, bomb, 10).Trigger();
    Damage({}, bomb, 10).Trigger();
    EXPECT_EQ(bystander.Health(), 95);
}

TEST_F(PawnEffects, ExperienceGoesToThePlayersRank)
{
    Receiver().Receive(Define(R"("type": "ExperienceEffect", "Consumable": true, "Intensity": 1)"));
    EXPECT_EQ(Hero().GetComponent<PawnRank>()->Experience(), 1);
}

TEST_F(PawnEffects, OnePickOfCurrencyPaysItsAmountOnce)
{
    Vault::Initialize();
    Vault::MainAccount = Vault::OpenAccount("mainAccount");
    for (const bool consumable : {true, false}) {
        const float before = Vault::MainAccount->Get(Vault::SoftCurrency());
        Receiver().Receive(Define(fmt::format(
            R"("type": "CurrencyEffect", "Currency": "Vault/Coins", "Intensity": 50, "Consumable": {})", consumable)));
        // An effect held by the wielder could act again on a newly gained weapon, so one is picked
        // before the balance is checked. The payment must stay a single 50, whether or not the
        // effect is consumable.
        Pick("Weapons/Shotgun1");
        EXPECT_EQ(Vault::MainAccount->Get(Vault::SoftCurrency()), before + 50);
        EXPECT_TRUE(Wielder().GetEffectHandler().IsEmpty());
    }
}

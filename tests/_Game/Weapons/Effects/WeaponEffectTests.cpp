/*
 * Checks the effects that work through weapons, from what a bullet carries to magazines, reloads,
 * tiers and elements. An upgrade goes in through the player's receiver and ends up on the wielder
 * or on the weapons carried. The tests then either fire real shots at dummies and mobs or read the
 * weapon's values and the tier of the effect it holds. Which weapon is in hand matters, because
 * picking a weapon also draws it.
 */
#include "_Game/Weapons/Effects/EffectTest.h"

#include "_Game/Analytics/AnalyticMaster.h"

using testing::ElementsAre;

namespace {

class WeaponEffects : public EffectTest {
protected:
    /// Puts a projectile effect on the pistol's bullets.
    void Load(std::string_view name, std::string_view members)
    {
        // The name goes on both the upgrade and the effect inside it. Loads under different names
        // are then held side by side, where unnamed ones would count as tiers of one effect.
        Receiver().Receive(Define(fmt::format(
            R"("type": "WeaponBulletEffect", "DisplayName": "{0}", "Infinite": true, "WeaponType": "SEMI", "Effect": {{"DisplayName": "{0}", {1}}})",
            name, members)));
    }

    /// One shot up the screen, and all that comes of it.
    void FireAhead()
    {
        FireAt({0, 1});
        RunSeconds(1.5f);
    }

    float PistolDamage() { return Carried("Pistol").GetDamage().Value(); }

    int TierOn(std::string_view weapon, std::string_view effect)
    {
        const auto held = Carried(weapon).GetEffectHandler().TryGet(effect);
        // Tiers start at 0, so a missing effect needs a value below that to be told from a first
        // tier.
        return held ? held->Tier() : None;
    }

    static constexpr int None = -1;
    static constexpr auto Chill = R"("type": "OnHitEffect", "EffectData": "Effects/Statuses/Chilled3")";
};

bool IsChilled(Pawn& pawn)
{
    return pawn.GetEffectHandler().TryGet("Chilled") != nullptr;
}

} // namespace

TEST_F(WeaponEffects, ABulletPassesItsStatusToTheFirstPawnOrWithPierceToAll)
{
    Pawn& near = Dummy({0, 3});
    Pawn& far = Dummy({0, 6});
    Load("Chill", Chill);
    FireAhead();
    EXPECT_TRUE(IsChilled(near));
    EXPECT_FALSE(IsChilled(far));

    Load("Pierce", R"("type": "PierceEffect")");
    FireAhead();
    EXPECT_TRUE(IsChilled(far));

    Carried("Pistol").GetEffectHandler().Clear();
    // With the pistol's effects cleared and both dummies reset, a chill or a hit on the far one
    // could only come from something the bullet had kept.
    near.Initialize();
    far.Initialize();
    FireAhead();
    EXPECT_FALSE(IsChilled(near)) << "a pooled bullet keeps nothing of its last flight";
    EXPECT_TRUE(far.FullHealth());
}

TEST_F(WeaponEffects, ABulletEffectLeavesOtherFamiliesAlone)
{
    Pawn& pawn = Dummy({0, 3});
    Load("Chill", Chill);
    Pick("Weapons/Crossbow1");
    // The crossbow is in hand now and is not of the SEMI type that the chill was loaded for, so
    // its bolt does damage without the status.
    FireAhead();
    EXPECT_FALSE(pawn.FullHealth());
    EXPECT_FALSE(IsChilled(pawn));
}

TEST_F(WeaponEffects, APushShovesAMobAlongTheBulletsFlight)
{
    Mob& mob = Walker({0, 4});
    // The added health lets the mob survive the bullet, and the stun keeps its own steps out of
    // the measurement. What remains is the push: 4 + 2 = 6.
    Afflict(mob, Define(R"("type": "HealthEffect", "DisplayName": "Tough", "Intensity": 100)"));
    Afflict(mob, Define(R"("type": "StunEffect")"));
    Load("Push", R"("type": "PushEffect", "Intensity": 2)");
    FireAhead();
    EXPECT_THAT(mob.PlanePosition(), IsNear(Vec2(0, 6), 0.05f));
}

TEST_F(WeaponEffects, ARicochetStrikesTheNearestOthersOnceAndMayCarryTheBulletsEffects)
{
    Pawn& struck = Dummy({0, 5});
    Pawn& nearest = Dummy({2, 5});
    Pawn& frail = Dummy({-2.5f, 5}, 1);
    // About 3.2 from the struck pawn, so within the range of 4, but the two others are at 2 and
    // 2.5 and use up the count of 2.
    Pawn& third = Dummy({3, 6});
    Load("Chill", Chill);
    for (const bool transfer : {false, true}) {
        // The third dummy is left out because it must stay unhurt through both passes.
        for (Pawn* pawn : {&struck, &nearest, &frail})
            pawn->Initialize();
        Load(fmt::format("Ricochet {}", transfer),
             fmt::format(R"("type": "RicochetEffect", "Count": 2, "Range": 4, "Speed": 10, "TransferEffects": {})",
                         transfer));
        AnalyticMaster::KillCount = 0;
        const float damage = PistolDamage();
        FireAhead();
        // Exactly one bullet's worth, so no ricochet came back to the pawn that it started from.
        EXPECT_EQ(struck.MissingHealth(), damage);
        EXPECT_EQ(nearest.MissingHealth(), damage / 2);
        EXPECT_EQ(IsChilled(nearest), transfer);
        EXPECT_TRUE(frail.IsDead());
        EXPECT_EQ(AnalyticMaster::KillCount, 1);
        EXPECT_TRUE(third.FullHealth());

        auto& effects = Carried("Pistol").GetEffectHandler();
        // The next pass needs the chill still on the pistol and this ricochet gone, so the front
        // of the list has to be the effect that was added last.
        effects.Remove(effects.Effects().front());
    }
}

TEST_F(WeaponEffects, EchoesFollowAShotOneByOneAtHalfItsDamageAndNeverMiss)
{
    // The fraction of an intensity is dropped: 2.5 gives two echoes.
    Receiver().Receive(
        Define(R"("type": "WeaponMultipleShotEffect", "WeaponType": "SEMI", "Infinite": true, "Intensity": 2.5)"));
    Pawn& pawn = Dummy({0, 3});
    std::vector<float> hits;
    pawn.Damaged.Add(&pawn, [&](Pawn&, Damage& damage) { hits.push_back(damage.Amount); });
    // Without the combo, which the first hit would raise.
    Wielder().Damaged.Clear();
    const float damage = PistolDamage();

    FireAt({0, 1});
    // Echoes that landed together would take the count from 1 to 3 and this state would not be
    // seen, so reaching 2 shows that they come one at a time.
    RunUntil([&] { return hits.size() == 2; });
    EXPECT_EQ(hits.size(), 2);
    RunSeconds(1);
    EXPECT_THAT(hits, ElementsAre(damage, damage / 2, damage / 2));
    // The halving belongs to the echoes alone and must not stay on the weapon.
    EXPECT_EQ(PistolDamage(), damage);

    int misses = 0;
    Wielder().Missed.Add(&pawn, [&] { ++misses; });
    // Fired to the side, where nothing stands. The shot and both echoes hit nothing, yet only the
    // shot counts as a miss.
    FireAt({1, 0});
    RunSeconds(2);
    EXPECT_EQ(misses, 1);
}

TEST_F(WeaponEffects, AMagazineGrowsByItsLatestTierOnWeaponsOldAndNew)
{
    Weapon& pistol = Carried("Pistol");
    const int size = pistol.Magazine().Value();
    Pick("Gear/Magazine1");
    // The new round is loaded along with the larger magazine, with no reload in between.
    EXPECT_EQ(pistol.Ammo(), size + 1);
    Pick("Gear/Magazine2");
    const int extra = static_cast<int>(Upgrade("Gear/Magazine2")->Intensity());
    // The second tier takes the place of the first, so the one round from before is not added to
    // it.
    EXPECT_EQ(pistol.Magazine().Value(), size + extra);

    Pick("Weapons/Blade1");
    // The blade came after the upgrade, so the growth has to reach weapons when they are gained
    // too.
    EXPECT_EQ(Carried("Blade").Magazine().Value(), Carried("Blade").Data()->Magazine() + extra);
    pistol.GetEffectHandler().Clear();
    EXPECT_EQ(pistol.Magazine().Value(), size);
}

TEST_F(WeaponEffects, ARestockIsOnlyForAWielderWithRoomAndFillsEveryWeapon)
{
    Pick("Weapons/Shotgun1");
    EXPECT_FALSE(IsOffered("Pickups/Restock"));
    // The shotgun is in hand, so the room is made on a weapon that is put away. The restock has to
    // be offered for it, and has to fill it as well.
    Carried("Pistol").TryShoot({0, 1});
    EXPECT_TRUE(IsOffered("Pickups/Restock"));
    Pick("Pickups/Restock");
    EXPECT_TRUE(Carried("Pistol").IsFull());
}

TEST_F(WeaponEffects, QuickReloadOpensItsWindowWhileItIsHeld)
{
    const auto skill = Define(R"("type": "WeaponQuickReloadEffect", "Infinite": true, "Position": 0.5, "Range": 0.2)");
    Receiver().Receive(skill);
    EXPECT_FALSE(Receiver().CanReceive(skill));
    // Half way through a one-second reload the tap falls in the window; at 0.7 the window has
    // closed.
    for (const float progress : {0.5f, 0.7f}) {
        Wielder().Reload(1);
        RunSeconds(progress);
        EXPECT_EQ(Wielder().TryPerfectReload(), progress == 0.5f);
    }
    Wielder().GetEffectHandler().Clear();
    EXPECT_FALSE(Wielder().QuickReload.Value());
}

TEST_F(WeaponEffects, AWeaponClimbsOneTierAtATimeAndKeepsItsEnchantment)
{
    EXPECT_FALSE(IsOffered("Weapons/Shotgun2"));
    EXPECT_FALSE(IsOffered("Weapons/Pistol3"));
    Pick("Enchants/PistolFrost");
    Pick("Elements/Frost2");
    Pick("Weapons/Shotgun1");
    EXPECT_EQ(Wielder().Data()->DisplayName(), "Shotgun");

    Pick("Weapons/Pistol2");
    // The new tier takes the old pistol's place, so there are two weapons and not three, and it is
    // drawn in place of the shotgun.
    EXPECT_EQ(Wielder().Inventory().size(), 2);
    EXPECT_EQ(Wielder().Data(), Resources::Require<WeaponData>("Weapons/Pistol2"));
    // Tiers count from 0, so Frost2 is tier 1. It was reached on the old pistol and has to pass to
    // the new one.
    EXPECT_EQ(TierOn("Pistol", "Frost"), 1);
    EXPECT_TRUE(IsOffered("Weapons/Pistol3"));
}

TEST_F(WeaponEffects, AWeaponTakesOneElementAtTheTierThatThePlayerHasReached)
{
    // Neither has anything to build on yet: no crossbow is carried, and no weapon has the first
    // tier of fire.
    EXPECT_FALSE(IsOffered("Enchants/CrossbowFire"));
    EXPECT_FALSE(IsOffered("Elements/Fire2"));
    Pick("Enchants/PistolFire");
    // Fire takes the pistol's one place for an element. A ricochet is not an element, so it may
    // still join.
    EXPECT_FALSE(IsOffered("Enchants/PistolFrost"));
    EXPECT_TRUE(IsOffered("Enchants/PistolRicochet"));

    Pick("Elements/Fire2");
    Pick("Weapons/Crossbow1");
    // A weapon gained later does not catch fire by itself. Once enchanted, it starts at the tier
    // that the pistol has reached and not at 0.
    EXPECT_EQ(TierOn("Crossbow", "Fire"), None);
    Pick("Enchants/CrossbowFire");
    EXPECT_EQ(TierOn("Crossbow", "Fire"), 1);
}

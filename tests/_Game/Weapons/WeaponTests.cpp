/*
 * Defines small weapons in JSON, fires them at dummies and compares both the damage done and the
 * order of the events the weapon reports. Most tests call Wield first, which writes and equips a
 * definition and starts the log afresh, then aim and tap, and wait for projectiles before they
 * check, since launched and thrown shots act only later. The last tests compare the aiming guide
 * with the weapon's own numbers.
 */
#include "Engine/Graphics/Effects/LineShape.h"
#include "Engine/Scene/Content/Resources.h"
#include "_Game/Actors/Pawns/Damage.h"
#include "_Game/Weapons/Explosions/TraceMaster.h"
#include "_Game/Weapons/Projectiles/ProjectileMaster.h"
#include "_Game/Weapons/Runtime/WeaponAim.h"
#include "_Game/support/TestArena.h"

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

constexpr Vec2 Ahead{0, 5};

// Gives each test its own weapon definitions and one log shared by every weapon it wields. Words
// are added in the order the events arrive, so tests can check the sequence as well as the count.
class Weapons : public TestArena {
protected:
    /// Hands the player a weapon that looks like the shotgun and deals 10, and notes what it reports.
    Weapon& Wield(std::string_view members)
    {
        // The counter gives each call asset names of its own, so one test can define many weapons.
        const std::string name = fmt::format("Defined{}", ++_definedCount);
        // The defaults sit in a base asset so that a case can state one of them again, such as
        // Range, and override it without repeating a key in the same object.
        WriteContent(name + "Base.asset.json", R"({
            "type": "WeaponData", "Damage": 10, "Range": 4, "LaunchSpeed": 20, "Visual": "Weapons/Visuals/Shotgun",
            "Ammo": "Weapons/Ammo/Shells" })");
        // The members are pasted in as raw JSON without outer braces. There must be at least one,
        // or the comma before them would be left dangling.
        WriteContent(name + ".asset.json", fmt::format(R"({{ "basedOn": "{}Base", {} }})", name, members));

        Weapon& weapon = Equip(name);
        // Generic because the events carry different arguments, none of which the log needs.
        const auto note = [&](auto& event, const char* word) {
            event.Add(&weapon, [this, word] { log.push_back(word); });
        };
        note(weapon.Shot, "shot");
        note(weapon.Projectiled, "projectile");
        note(weapon.Hitscaned, "ray");
        note(weapon.Damaged, "hurt");
        note(weapon.Killed, "killed");
        note(weapon.Missed, "missed");
        note(weapon.Emptied, "emptied");
        // Drops what earlier weapons reported, so a loop over several definitions compares each
        // one alone.
        log.clear();
        return weapon;
    }

    // Hits and misses of launched and thrown shots are known only at the end of their flight, so
    // the log and the dummies' health are complete only after this. Weapons that launch nothing
    // pass straight through.
    static void WaitForProjectiles()
    {
        RunUntil([] { return ProjectileMaster::Instance()->Projectiles().empty(); });
    }

    std::vector<std::string> log;

private:
    int _definedCount = 0;
};

} // namespace

TEST_F(Weapons, ATapHitsWhatItsModesReach)
{
    // Near and far on the aim, on the edge of a 60 degree fan, beside the player, and beyond every reach.
    const Ref<Pawn> pawns[] = {SpawnDummy({0, 3}), SpawnDummy({0, 8}), SpawnDummy({2, 3.46f}), SpawnDummy({-3, 0.5f}),
                               SpawnDummy({0, 11.5f})};
    struct Case {
        std::string_view members;
        // One letter for each dummy in the order of `pawns`: x for hurt, a dot for unhurt.
        std::string_view hit;
        std::vector<std::string> log;
    };
    // A 60 degree fan of three sends bullets at -30, 0 and 30 degrees, so the dummies at (0, 3)
    // and (2, 3.46) are hit. A fan of two has no middle bullet and hits only the latter. A stray
    // ray adds no "missed" when another ray of the shot hits, while a stray projectile does. Hits
    // by a thrown weapon show on the dummies but not as "hurt" in the log. A tap does nothing for
    // HOLD.
    const Case cases[] = {
        {R"("BulletMode": "HITSCAN")", "x....", {"shot", "hurt"}},
        {R"("BulletMode": "HITSCAN", "Pierce": true)", "xx...", {"shot", "hurt", "hurt"}},
        {R"("FireMode": "SPREAD", "Count": 3, "Angle": 60)", "x.x..", {"shot", "ray", "ray", "ray", "hurt", "hurt"}},
        {R"("FireMode": "CLEAVE", "Angle": 90)", "x.x..", {"shot", "hurt", "hurt"}},
        {R"("FireMode": "CLEAVE", "Angle": 180, "Range": 3)", "x..x.", {"shot", "hurt", "hurt"}},
        {R"("BulletMode": "LAUNCHED")", "x....", {"shot", "projectile", "hurt"}},
        {R"("BulletMode": "LAUNCHED", "Pierce": true)", "xx...", {"shot", "projectile", "hurt", "hurt"}},
        {R"("BulletMode": "LAUNCHED", "FireMode": "SPREAD", "Count": 2, "Angle": 60)",
         "..x..",
         {"shot", "projectile", "projectile", "hurt", "missed"}},
        {R"("BulletMode": "THROWN", "Range": 8, "Thickness": 1)", ".x...", {"shot", "projectile"}},
        {R"("BulletMode": "THROWN", "Range": 2, "Thickness": 2.5)", "x.x..", {"shot", "projectile"}},
        {R"("BulletMode": "THROWN", "FireMode": "SPREAD", "Count": 2, "Angle": 60)",
         "..x..",
         {"shot", "projectile", "projectile", "missed"}},
        {R"("UseMode": "HOLD")", ".....", {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.members);
        Wield(each.members);
        FireAt(Ahead);
        WaitForProjectiles();

        std::string hit;
        for (const Ref<Pawn> pawn : pawns) {
            hit += pawn->FullHealth() ? '.' : 'x';
            // The dummies serve all cases, so each must begin the next one at full health.
            pawn->Revive();
        }
        EXPECT_EQ(hit, each.hit);
        EXPECT_THAT(log, ElementsAreArray(each.log));
        // The throw with range 2 and thickness 2.5 lands close enough to cover the player, who
        // must come out unhurt.
        EXPECT_TRUE(Hero().FullHealth());
    }
}

TEST_F(Weapons, AShotAtNothingMissesOnce)
{
    for (const auto* members :
         {R"("BulletMode": "HITSCAN")", R"("FireMode": "SPREAD", "Count": 3)", R"("FireMode": "CLEAVE")",
          R"("BulletMode": "LAUNCHED")", R"("BulletMode": "THROWN")"}) {
        Wield(members);
        FireAt(Ahead);
        WaitForProjectiles();
        // Only this word is counted because the rest of the log differs by mode. Three stray rays
        // still make one miss.
        EXPECT_EQ(std::ranges::count(log, "missed"), 1) << members;
    }
}

TEST_F(Weapons, TheLastShellReportsItsKillOnceBeforeTheEmptyMagazine)
{
    // The narrow fan puts all three rays on a dummy 2 away. One hit of 10 cannot kill 15 health,
    // so several must count, yet the log holds a single "hurt" and a single "killed".
    Weapon& weapon = Wield(R"("FireMode": "SPREAD", "Count": 3, "Angle": 4, "Magazine": 1)");
    SpawnDummy({0, 2}, 15);
    FireAt(Ahead);
    EXPECT_THAT(log, ElementsAre("shot", "ray", "ray", "ray", "hurt", "killed", "emptied"));
    EXPECT_FALSE(weapon.TryShoot(Ahead));

    // A reference to the live list, so the checks below see traces appear, one for each ray, and
    // fade away.
    const auto& traces = TraceMaster::Instance()->Traces();
    RunFrames();
    EXPECT_EQ(traces.size(), 3);
    RunUntil([&] { return traces.empty(); }, 3);
}

TEST_F(Weapons, AChargedThrowFliesFarthestAtThePeakOfItsSwing)
{
    // Nine rounds leave enough for three throws without a reload in between.
    Weapon& weapon = Wield(R"("UseMode": "CHARGE", "BulletMode": "THROWN", "Range": 6, "Thickness": 2, "Magazine": 9)");
    AimAt(Ahead);
    Vec2 landing;
    float radius = 0;
    weapon.Projectiled.Add(&weapon, [&](Projectile& thrown) {
        // The radius is read at launch and the place at landing, which is why the second handler
        // is added from within the first.
        radius = thrown.Thickness;
        thrown.Landed.Add(&thrown, [&] { landing = thrown.PlanePosition(); });
    });

    struct Case {
        float seconds, charge;
    };
    // The charge rises to 1 and swings back, so holding for 2 seconds throws less far than 1.285.
    // With charge 0.31 the throw goes 1.5 + 4.5 * 0.31 = 2.9 of the full 6, and its radius is 0.75
    // + 1.25 * 0.31 = 1.14 of the full 2.
    for (const auto [seconds, charge] : {Case{0.5f, 0.31f}, {1.285f, 1}, {2, 0.39f}}) {
        log.clear();
        AimAt(Ahead);
        FingerDown(FreeSpot());
        RunSeconds(seconds);
        EXPECT_THAT(log, IsEmpty());
        FingerUp();
        WaitForProjectiles();
        EXPECT_NEAR(glm::length(landing), 1.5f + 4.5f * charge, 0.2f);
        EXPECT_NEAR(radius, 0.75f + 1.25f * charge, 0.05f);
    }
}

TEST_F(Weapons, ADroppedWeaponsProjectilesStillHit)
{
    const Ref<Pawn> pawn = SpawnDummy({0, 4});
    // The low launch speed keeps the bullet in the air while its weapon is replaced.
    for (const auto* members : {R"("BulletMode": "LAUNCHED", "LaunchSpeed": 5)", R"("BulletMode": "THROWN")"}) {
        const Ref<Weapon> dropped = Wield(members);
        FireAt(Ahead);
        Wield(R"("Tier": 1)");
        // Makes sure that the first weapon really was replaced, or the hit below would prove
        // nothing.
        ASSERT_NE(Wielder().TryGetWeaponFromInventoryByName("Weapon"), dropped);
        WaitForProjectiles();
        EXPECT_EQ(pawn->Health(), 90) << members;
        pawn->Revive();
    }
}

TEST_F(Weapons, TheWielderRelaysOnlyTheWeaponInHandAndOnlyOnce)
{
    int shots = 0;
    Wielder().Shot.Add(player.Get(), [&] { ++shots; });
    Weapon& pistol = HeldWeapon();
    // The blade is equipped twice, so a second subscription to it would count its one shot double.
    for (const auto* data : {"Weapons/Blade1", "Weapons/Pistol1", "Weapons/Blade1"})
        Equip(data);
    FireAt(Ahead);
    // Shoots the weapon that is no longer in hand, which must not reach the wielder's event.
    pistol.TryShoot({0, 1});
    EXPECT_EQ(shots, 1);
    EXPECT_EQ(Wielder().Inventory().size(), 2);
}

TEST_F(Weapons, TheAimMarksWhatItWouldHitUntilItMovesOnOrAReloadBegins)
{
    Wield(R"("FireMode": "SPREAD", "Count": 5, "Angle": 8)");
    std::vector<bool> marks;
    SpawnDummy(Ahead)->Aimed.Add(player.Get(), [&](Pawn&, bool isAimed) { marks.push_back(isAimed); });
    for (const Vec2& place : {Ahead, Vec2(5, 0), Ahead}) {
        AimAt(place);
        // Several frames on the same aim, and five rays in the fan, must still give one mark for
        // each change.
        RunFrames(3);
    }
    Wielder().Reload(1);
    RunFrames(3);
    EXPECT_THAT(marks, ElementsAre(true, false, true, false));
}

TEST_F(Weapons, TheGuideDrawsARayWhereEachBulletWillGo)
{
    // A wider fan first, so that lines left over from its seven rays would show up among the three
    // expected.
    Wield(R"("FireMode": "SPREAD", "Count": 7)");
    Wield(R"("FireMode": "SPREAD", "Count": 3, "Angle": 60)");
    AimAt(Ahead);
    std::vector<Vec2> ends;
    for (const auto line : player->GetComponentInChildren<WeaponAim>()->GetComponentsInChildren<LineShape>()) {
        // The line's end is local to its own transform. In the world, a range of 4 at 30 degrees
        // ends at (4 sin 30, 4 cos 30) = (2, 3.464).
        const Vec3 end = line->GetTransform().TransformPoint(line->end);
        if (line->IsEnabled())
            ends.emplace_back(end.x, end.z);
    }
    EXPECT_THAT(ends,
                testing::UnorderedElementsAre(IsNear(Vec2(-2, 3.464f)), IsNear(Vec2(0, 4)), IsNear(Vec2(2, 3.464f))));
}

TEST_F(Weapons, TheGuideShowsWhereAChargeWillLandAndDimsUntilTheReloadEnds)
{
    Weapon& weapon = Wield(R"("UseMode": "CHARGE", "BulletMode": "THROWN", "Thickness": 2, "Magazine": 1)");
    const auto spot = Wielder().GetTransform().Find("Guide/Landing")->GetComponent<DiscShape>();
    AimAt(Ahead);
    FingerDown(FreeSpot());
    RunSeconds(0.7f);
    // The player stands at the origin and aims along +z, so the spot's z is its distance.
    EXPECT_NEAR(spot->GetTransform().Position().z, weapon.CalculateCurrentChargeRange(), 0.1f);
    EXPECT_NEAR(spot->radius, weapon.CalculateCurrentChargeThickness(), 0.05f);

    const float bright = spot->GetColor().a;
    FingerUp();
    // The magazine of 1 is empty after this throw, so the reload has begun.
    EXPECT_LT(spot->GetColor().a, bright / 2);
    RunUntil([&] { return weapon.IsFull(); });
    EXPECT_EQ(spot->GetColor().a, bright);
}

TEST_F(Weapons, OneThatIsPickedBetweenArenasShowsNoGuideUntilTheNext)
{
    // An inactive player stands for the time between arenas.
    player->Active.Deactivate();
    Give("Effects/Weapons/Shotgun1");
    EXPECT_FALSE(player->GetComponentInChildren<WeaponAim>());
    player->Active.Activate();
    EXPECT_TRUE(player->GetComponentInChildren<WeaponAim>());
}

// The sector's opening is drawn into the guide's template, so nothing else keeps the two alike.
TEST_F(Weapons, TheGuidesSectorCoversWhatEachBladeCuts)
{
    const auto sector = Wielder().GetTransform().Find("Guide/Sector")->GetComponent<DiscShape>();
    for (const auto* blade : {"Weapons/Blade1", "Weapons/Blade2", "Weapons/Blade3"}) {
        const WeaponData& data = *Equip(blade).Data();
        EXPECT_TRUE(sector->IsActiveAndEnabled());
        EXPECT_NEAR(glm::degrees(sector->EndRadians() - sector->StartRadians()), data.Angle(), 0.01f) << blade;
        // The radius runs through the middle of the stroke, so the outer edge lies half a
        // thickness further out.
        EXPECT_FLOAT_EQ(sector->radius + sector->thickness / 2, data.Range()) << blade;
    }
}

TEST_F(Weapons, OneThatLaunchesWithNoSpeedIsAContentError)
{
    // The error must come on equipping, before any shot is fired.
    EXPECT_THROW(Wield(R"("BulletMode": "LAUNCHED", "LaunchSpeed": 0)"), ContentError);
}

/*
 * Plays out projectile flights and blasts with the real masters and content, then checks who was
 * hit and what is left over. Each test places dummies around the hero at the origin, launches or
 * explodes something, and where the outcome takes time runs the clock before it checks. Pools,
 * looks and barrels are used twice, because reuse is where stale state would show.
 */
#include "Engine/Scene/Content/Resources.h"
#include "_Game/Analytics/AnalyticMaster.h"
#include "_Game/Weapons/Explosions/ExplosionMaster.h"
#include "_Game/Weapons/Explosions/Prop.h"
#include "_Game/Weapons/Projectiles/ProjectileMaster.h"
#include "_Game/Weapons/Projectiles/ProjectileVisual.h"
#include "_Game/support/TestArena.h"

using testing::ElementsAre;

namespace {

using Projectiles = TestArena;
using Explosions = TestArena;

} // namespace

TEST_F(Projectiles, HomeOnAMovingTargetAndStopWithoutLandingWhenItIsGone)
{
    const Ref<Pawn> target = SpawnDummy({0, 5});
    std::vector<Vec3> landings;
    const auto launch = [&] {
        const auto projectile =
            ProjectileMaster::Instance()->LaunchLinearToTarget(Vec3(0), target->GetTransform(), 0.5f);
        projectile->Landed.Add(projectile.Get(), [&](Projectile&, Vec3 at) { landings.push_back(at); });
        // Leaves the projectile in mid-flight, so what the caller does to the target next happens
        // while it is being homed on.
        RunSeconds(0.25f);
        return projectile;
    };

    const auto first = launch();
    target->GetTransform().SetPosition({3, 0, 5});
    RunSeconds(0.5f);
    EXPECT_EQ(launch(), first) << "it comes from the pool";
    Destroy(target->GetSceneObject());
    RunSeconds(0.5f);
    // Two launches give one landing: the first ends where its target moved to, and the second lost
    // its target on the way.
    EXPECT_THAT(landings, ElementsAre(IsNear(Vec3(3, 0, 5))));
    EXPECT_TRUE(ProjectileMaster::Instance()->Projectiles().empty());
}

TEST_F(Projectiles, KeepALookThatIsAskedForAgainAndShowOnlyOne)
{
    const auto projectile = ProjectileMaster::Instance()->LaunchLinear(Vec3(0), Axis::Forward, 10, 1);
    const auto dress = [&](std::string_view path) {
        projectile->SetVisual(Resources::Require<ProjectileVisual>(path));
        return projectile->TryGetVisual();
    };
    const auto bullet = dress("Weapons/Projectiles/Bullet");
    EXPECT_EQ(dress("Weapons/Projectiles/Bullet"), bullet);
    const auto bolt = dress("Weapons/Projectiles/Bolt");
    EXPECT_THAT(projectile->GetComponentsInChildren<ProjectileVisual>(), ElementsAre(bolt));
}

TEST_F(Explosions, DealFullDamageToTheirEdgeAndSpareOneFaction)
{
    // The blast is centred on z = 1 with radius 2, so it reaches z = 3. This dummy's radius of 0.5
    // puts its near side at exactly 3.5 - 0.5 = 3. The one at -1.6 ends at -1.1, just short of the
    // blast's -1.
    const Ref<Pawn> edge = SpawnDummy({0, 3.5f});
    const Ref<Pawn> frail = SpawnDummy({1, 1}, 5);
    SpawnDummy({0, -1.6f});
    const auto explode = [](int spared) {
        return ExplosionMaster::Instance()->Explosion(ExplosionMaster::ExplosionType::DEFAULT, {0, 0, 1}, 2, 7, spared);
    };
    EXPECT_THAT(explode(Pawn::PlayerFaction), ElementsAre(frail, edge));
    EXPECT_EQ(edge->Health(), 93);
    EXPECT_EQ(AnalyticMaster::KillCount, 1);
    // With no faction spared the hero, 1 from the centre, is hit too. The frail dummy died in the
    // first blast and is not listed again.
    EXPECT_THAT(explode(Pawn::NoFaction), ElementsAre(Ref(Hero()), edge));
}

TEST_F(Explosions, AShotBarrelSetsOffTheNextAndBothStandArmedForTheNextRun)
{
    std::vector<Ref<Prop>> barrels;
    for (const float z : {6.0f, 8.0f})
        barrels.push_back(Instantiate(Resources::Require<Prop>("Props/Barrel"), Vec3(0, 0, z), Quat(1, 0, 0, 0)));
    // Stands about 2.2 from both barrels and off the line of fire, with health enough to outlast
    // four blasts.
    const Ref<Pawn> bystander = SpawnDummy({2, 7}, 1000);
    int blasts = 0;
    bystander->Damaged.Add(bystander.Get(), [&] { ++blasts; });

    // A bullet that shoves must not leave a barrel elsewhere for the next run.
    Give("Effects/Enchants/PistolKnockback");

    for (int run = 1; run <= 2; ++run) {
        FireAt({0, 6});
        RunSeconds(1);
        // The count runs on across runs, with two blasts in each: 2, then 4.
        EXPECT_EQ(blasts, 2 * run);
        for (const Ref<Prop> barrel : barrels) {
            EXPECT_FALSE(barrel->GetComponentInChildren<Pawn>());
            barrel->Reset();
            EXPECT_THAT(barrel->GetComponentInChildren<Pawn>()->WorldPosition(),
                        IsNear(barrel->GetTransform().Position()));
        }
    }
}

/*
 * Checks the health of pawns, the events around a blow, and the queries that find pawns to hit.
 * PawnAt and Hurt build small opponents and strike them directly, without weapons or an arena. A
 * blow lowers the health, tells the Damaged listeners, who may still change the outcome, and then
 * kills if it is still fatal. The queries are tried with pairs of pawns just inside and just
 * outside their reach.
 */
#include "_Game/Actors/Pawns/Pawn.h"
#include "support/Test.h"

using testing::ElementsAre;

namespace {

/// An opponent with 10 health and a radius of 1.
Ref<Pawn> PawnAt(Vec2 place = {})
{
    const auto pawn = Spawn<Pawn>();
    // Places are given on the ground plane, so the second coordinate becomes z.
    pawn->GetTransform().SetPosition({place.x, 0, place.y});
    pawn->SetFaction(Pawn::OpponentFaction);
    pawn->Initialize();
    return pawn;
}

// Deals damage that has no author and tells whether the pawn accepted it.
bool Hurt(Ref<Pawn> pawn, float amount)
{
    Damage damage({}, pawn, amount);
    return pawn->TakeDamage(damage);
}

} // namespace

TEST(Pawn, ReportsAFatalBlowBeforeItDiesAndThenTakesNothingUntilRevived)
{
    const auto pawn = PawnAt();
    std::vector<std::string> events;
    pawn->Damaged.Add(pawn.Get(), [&](Pawn&, Damage& damage) {
        // Listeners see the health before it is cut off at zero: 10 - 4 = 6, then 6 - 21 = -15. By
        // the time of Died it reads 0.
        events.push_back(fmt::format("damaged {} {}", pawn->Health(), damage.Fatal));
    });
    pawn->Died.Add(pawn.Get(), [&] { events.push_back(fmt::format("died {}", pawn->Health())); });

    EXPECT_TRUE(Hurt(pawn, 4));
    EXPECT_TRUE(Hurt(pawn, 21));
    EXPECT_FALSE(Hurt(pawn, 1));
    Heal heal(pawn, 5);
    EXPECT_FALSE(pawn->TakeHeal(heal));
    pawn->Revive();
    // Kill deals just the health that is left, so its event reports 0 rather than a negative
    // value.
    pawn->Kill();

    EXPECT_THAT(events, ElementsAre("damaged 6 false", "damaged -15 true", "died 0", "damaged 0 true", "died 0"));
}

TEST(Pawn, IsKeptAliveByAListenerThatClearsFatal)
{
    const auto pawn = PawnAt();
    // The flag is read after the listeners have run, so clearing it leaves the pawn alive with no
    // health.
    pawn->Damaged.Add(pawn.Get(), [](Pawn&, Damage& damage) { damage.Fatal = false; });
    Hurt(pawn, 10);
    EXPECT_TRUE(pawn->ZeroHealth());
    EXPECT_FALSE(pawn->IsDead());
    EXPECT_TRUE(pawn->IsHittable());

    pawn->Damaged.Clear();
    // At zero health the smallest blow is fatal once nobody clears the flag.
    Hurt(pawn, 0.1f);
    EXPECT_TRUE(pawn->IsDead());
}

TEST(Pawn, DiesOnceInAChainOfBlastsThatEachReachBothPawns)
{
    int deaths = 0;
    const Ref<Pawn> pawns[] = {PawnAt(), PawnAt({1, 0})};
    for (const Ref<Pawn> pawn : pawns) {
        pawn->Died.Add(pawn.Get(), [&] { ++deaths; });
        pawn->Damaged.Add(pawn.Get(), [pawn] {
            // A pawn in the midst of its fatal blow takes no other, and the circle below does not
            // list it either. So the first blast reaches the second pawn, whose own blast finds
            // nobody, and the recursion ends.
            EXPECT_FALSE(Hurt(pawn, 50));
            for (const Ref<Pawn> victim : Pawn::Circle(pawn->PlanePosition(), 3, Pawn::NoFaction))
                EXPECT_TRUE(Hurt(victim, 50));
        });
    }

    pawns[0]->Kill();

    EXPECT_EQ(deaths, 2);
}

TEST(Pawn, HealsUpToItsMaximumAndSaysWhenThereWasMore)
{
    const auto pawn = PawnAt();
    // From 8, a heal of 2 lands exactly on 10 and nothing is over; a heal of 5 would reach 13 and
    // is cut to 10.
    for (const auto& [amount, isOver] : {std::pair{2.0f, false}, {5.0f, true}}) {
        Hurt(pawn, 2);
        Heal heal(pawn, amount);
        EXPECT_TRUE(pawn->TakeHeal(heal));
        EXPECT_EQ(heal.Over, isOver);
        EXPECT_EQ(pawn->Health(), 10);
    }
}

TEST(HitQueries, ReachAPawnThatTouchesTheirShape)
{
    // The direction has length 3 but the range is still 5, so only where it points matters.
    const auto ray = [] { return Pawn::Hitscan({}, {0, 3}, 5); };
    const auto pointRay = [] { return Pawn::Hitscan({}, {}, 5); };
    const auto sector = [] { return Pawn::Cleave({}, {0, 3}, 5, 90); };
    const auto circle = [] { return Pawn::Circle({}, 2); };
    struct Case {
        Pawn::Pawns (*query)();
        Vec2 reached;
        Vec2 missed;
    };
    // With a pawn radius of 1, the ray's limits show a half width of 0.05: it reaches 1.05 to the
    // side and 5 + 1 + 0.05 = 6.05 ahead. Without a direction it hits just what covers its origin.
    // The sector spans 45 degrees to each side and judges the angle by the pawn's centre, but its
    // range, like the circle's, by the edge: 5 + 1 = 6 and 2 + 1 = 3.
    const Case cases[] = {
        {ray, {1.05f, 2}, {1.06f, 2}}, {ray, {0, 6.04f}, {0, 6.06f}},    {ray, {0, -1.04f}, {0, -1.06f}},
        {pointRay, {0, 1}, {0, 2}},    {sector, {2, 2.01f}, {2, 1.95f}}, {sector, {0, 6}, {0, 6.01f}},
        {sector, {0, 0}, {0, -0.1f}},  {circle, {-3, 0}, {-3.01f, 0}},
    };

    for (const auto& [query, reached, missed] : cases) {
        const auto inside = PawnAt(reached);
        const auto outside = PawnAt(missed);
        EXPECT_THAT(query(), ElementsAre(inside)) << testing::PrintToString(reached);
        // Both must go, or they would turn up in the queries of later cases.
        inside->SetEnabled(false);
        outside->SetEnabled(false);
    }
}

TEST(HitQueries, ListLivingFoesNearestFirstAndEqualsInTheOrderTheyWereEnabled)
{
    // Spawned out of order of distance, so the sorting has work to do. Left and right are equally
    // far, and left was enabled first.
    const auto far = PawnAt({0, 4});
    const auto left = PawnAt({-2, 0});
    const auto right = PawnAt({2, 0});
    const auto near = PawnAt({0, 1});
    // These three stand at the very centre and would head the list if they counted: one is dead,
    // one is on the asking side, and one was never initialized.
    PawnAt()->Kill();
    PawnAt()->SetFaction(Pawn::PlayerFaction);
    Spawn<Pawn>()->SetFaction(Pawn::OpponentFaction);

    // The list already holds a pawn; the query replaces the contents, so it appears once.
    Pawn::Pawns found{far};
    Pawn::Circle({}, 10, Pawn::PlayerFaction, found);

    EXPECT_THAT(found, ElementsAre(near, left, right, far));
}

/*
 * Pins the small helpers for vectors, random draws, lists, text, tweens, ground checks and joints.
 * Most cases are edge values, where a rewrite would most easily change the result. Random draws
 * are judged by their share of 4000 tries, within a margin.
 */
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/ConfigurableJoint.h"
#include "_Game/Boot/Utilities/Extensions.h"
#include "_Game/Boot/Utilities/Function.h"
#include "_Game/Boot/Utilities/Loot.h"
#include "_Game/Boot/Utilities/RarityManager.h"
#include "_Game/Boot/Utilities/TweenBump.h"
#include "_Game/Boot/Utilities/TweenColor.h"
#include "support/Test.h"

namespace {

TEST(Utilities, SpreadsShotsEvenlyAcrossTheFan)
{
    // Three shots over 30 degrees stand 15 apart. An index past the end gets the last place, and a
    // single shot the first, where dividing by count - 1 would divide by zero.
    for (const auto& [index, count, offset] : {std::tuple{0, 3, -15}, {1, 3, 0}, {2, 3, 15}, {9, 3, 15}, {0, 1, -15}})
        EXPECT_EQ(Utilities::GetAngleOffset(index, 30, count, false), offset);
    EXPECT_THAT(Utilities::RotateVector({1, 0}, 90), IsNear(Vec2(0, 1)));
}

TEST(Utilities, TurnsAndConvertsGridVectors)
{
    EXPECT_EQ(Utilities::Turn({1, 0}, true), Vec2Int(0, -1));
    EXPECT_EQ(Utilities::Turn({0, 1}, false), Vec2Int(-1, 0));
    // Only directions along an axis are turned; this one comes back as it was.
    EXPECT_EQ(Utilities::Turn({2, 3}, true), Vec2Int(2, 3));
    EXPECT_EQ(Utilities::Convert({4, 7}, {-1, 0}), Vec2Int(7, 4));
    // The two functions named Convert swap the axes for opposite directions, so one cannot replace
    // the other.
    EXPECT_EQ(qelt::Extensions::Convert({4, 7}, {-1, 0}), Vec2Int(4, 7));
}

TEST(Utilities, DrawsByWeightAndNeverTheSameIndexTwice)
{
    std::array<int, 3> hits{};
    for (int i = 0; i < 4000; ++i)
        ++hits.at(Utilities::Loot(std::array{1.0f, 0.0f, 3.0f}));
    // Weight 1 of 4 is a quarter of 4000; the margin is over three standard deviations of about
    // 27.
    EXPECT_NEAR(hits[0], 1000, 100);
    EXPECT_EQ(hits[1], 0);

    std::vector<float> weights{2, 0, 2, 2};
    // Five are asked for but only three have weight. Drawn weights leave the caller's list, yet
    // the results are indices into the list as it was.
    EXPECT_THAT(Utilities::Loot(weights, 5), testing::UnorderedElementsAre(0, 2, 3));
    EXPECT_THAT(weights, testing::ElementsAre(0));
    EXPECT_EQ(Utilities::Loot(weights), -1);
}

TEST(Utilities, LoopsRoundAListAndRefusesAnEmptyOne)
{
    const std::vector<int> list{0, 1, 2, 3, 4};
    // The last argument is where the looping part starts. From 2 on there are three elements: 7
    // mod 3 is 1, giving element 3, and -1 wraps to the last.
    EXPECT_EQ(qelt::Extensions::Loop(list, 7, 2), 3);
    EXPECT_EQ(Utilities::Loop(list, -1, 2), 4);
    EXPECT_THROW(Utilities::Rand(std::vector<int>()), std::invalid_argument);
}

TEST(Utilities, FindsAndCleansText)
{
    EXPECT_EQ(Utilities::Find("abcabc", "ca"), 2);
    EXPECT_EQ(Utilities::Find("abc", ""), 0);
    // An empty text yields -1 even for an empty search, unlike std::string::find, which gives 0.
    EXPECT_EQ(Utilities::Find("", ""), -1);
    EXPECT_EQ(Utilities::Clean("Zo\u00eb\u200b\t, 5\u20ac\xff\n"), "Zo\u00eb, 5\u20ac");
}

TEST(TweenBump, OverlappingBumpsLeaveTheScaleAsItWas)
{
    const Ref<Transform> target = SceneObject::Create("Label")->GetTransform();
    TweenBump bump(target);
    bump.Trigger();
    RunFrames(2);
    EXPECT_GT(target->LocalScale().x, 1);
    // The loop starts while the first bump still has the label enlarged, so it must not take that
    // size for the one to return to.
    bump.Loop();
    RunFrames(26);
    EXPECT_NE(target->LocalScale().x, 1);
    bump.Stop();
    RunFrames();
    EXPECT_THAT(target->LocalScale(), IsNear(Vec3(1)));
}

TEST(Loot, ChancesAreTakenAsTheyStand)
{
    const Loot::Table<int> table{{{1, 0.1f}, {2, 0.4f}}};
    std::array<int, 3> hits{};
    for (int i = 0; i < 4000; ++i)
        ++hits.at(table.GetRandomLoot());
    // The chances add up to 0.5 and are not scaled up to 1, so half the draws win nothing and give
    // the default value 0.
    EXPECT_NEAR(hits[0], 2000, 120);
    EXPECT_NEAR(hits[1], 400, 80);
}

TEST(RarityManager, NamesAndColoursTheScaleAndWhatIsOffIt)
{
    using namespace RarityManager;
    EXPECT_EQ(GetRarityColoredName(Rarity::EPIC), "<color=#a335ee>epic</color>");
    EXPECT_EQ(GetRarityColoredName(Rarity{7}), "<color=#fff>7</color>");
    EXPECT_EQ(GetRarityColor(Rarity{7}), Color::White);
}

TEST(Utilities, OnlySomethingElseThatIsSolidCountsAsGround)
{
    const Transform& walker = Spawn(R"({"components": {"Transform": {"position": [0, 2, 0]}},
                  "children": [{"name": "Boots", "components": {"Transform": {"position": [0, -0.6, 0]}, "BoxCollider": {}}}]})")
                                  ->GetTransform();
    const auto floor = Spawn(R"({"components": {"BoxCollider": {}}})")->GetComponent<Collider>();

    // The boots hang only 0.6 below the walker, so counting its own colliders would make this
    // true.
    EXPECT_FALSE(Utilities::IsGrounded(walker, 1.4f));
    EXPECT_TRUE(Utilities::IsGrounded(walker, 1.6f));
    floor->SetTrigger(true);
    EXPECT_FALSE(Utilities::IsGrounded(walker, 1.6f));
}

TEST(Utilities, AJointTurnsItsBodyToTheRotationAskedFor)
{
    const auto limb =
        Spawn(R"({"components": {"Transform": {"rotation": [0, 30, 0]}, "SphereCollider": {}, "Rigidbody": {},
        "ConfigurableJoint": {"axis": [0, 1, 0], "secondaryAxis": [0, 0, 1], "spring": 200, "damper": 20}}})");
    const Quat target = FromEuler({25, 50, 0});
    // The joint is given the rotation the body starts from as well as the target. Its axes differ
    // from the body's, so a missing change of space would show.
    Utilities::SetTargetRotationLocal(*limb->GetComponent<ConfigurableJoint>(), target,
                                      limb->GetTransform().Rotation());
    RunSeconds(3);
    EXPECT_THAT(limb->GetTransform().Rotation(), IsNear(target, 2));
}

} // namespace

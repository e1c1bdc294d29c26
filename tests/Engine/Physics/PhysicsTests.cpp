/*
 * Builds small scenes from JSON, lets simulated time pass and checks where the bodies ended up and
 * which contacts were reported. Place and SpawnRagdoll put objects into the scene, RunSeconds or
 * RunFrames carries the simulation forward, and the tests then read transforms, velocities and the
 * entries of a ContactDiary. The diary is filled by engine callbacks alone, so a test has to run
 * frames before its entries mean anything. The ray test is the exception: it queries the colliders
 * without running a frame.
 */
#include "Engine/Physics/Physics.h"

#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/ConfigurableJoint.h"
#include "Engine/Physics/ContactListener.h"
#include "support/Test.h"

using testing::ElementsAre;
using testing::IsEmpty;

// Turns contact callbacks into text in order of arrival, so that one ElementsAre checks kind,
// partner and order together and an extra callback fails as surely as a missing one. The overrides
// can be private since the engine reaches them through ContactListener.
class ContactDiary final : public Component, public ContactListener {
public:
    std::vector<std::string> entries;
    // Replaced at each solid 3D hit, so it holds the points of the latest one; a 2D hit leaves it
    // alone.
    std::vector<ContactPoint> contacts;
    // Only counted, because the number of stays depends on how many steps a test happens to run.
    int stays = 0;

private:
    void OnTriggerEnter(Collider& other) override { entries.push_back("enter " + other.Name()); }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { entries.push_back("exit " + other.Name()); }
    void OnCollisionExit(const Collision& hit) override { entries.push_back("leave " + hit.collider->Name()); }
    void OnTriggerEnter2D(Collider2D& other) override { entries.push_back("enter 2D " + other.Name()); }
    void OnCollisionEnter2D(const Collision2D& hit) override { entries.push_back("hit 2D " + hit.collider->Name()); }

    void OnCollisionEnter(const Collision& hit) override
    {
        entries.push_back("hit " + hit.collider->Name());
        contacts = hit.contacts;
    }
};

REGISTER_TYPE(ContactDiary);

namespace {

// Takes the inside of the components object without its braces. The doubled braces in the pattern
// are literal ones, so "BoxCollider": {} becomes {"components": {"BoxCollider": {}}}.
Ref<Transform> Place(std::string name, Vec3 position, std::string_view components)
{
    const auto object = Spawn(fmt::format(R"({{"components": {{{}}}}})", components));
    object->SetName(std::move(name));
    object->GetTransform().SetPosition(position);
    return object->GetTransform();
}

// A box 1 high centred at -0.5 has its top at y = 0, so heights in the tests read as heights above
// the floor.
Ref<Transform> PlaceFloor()
{
    return Place("Floor", {0, -0.5f, 0}, R"("BoxCollider": {"size": [40, 1, 40]})");
}

// Two bodies: a box as the root and an arm whose joint finds the root by the path "..". The
// rotation makes it land askew rather than flat.
Ref<SceneObject> SpawnRagdoll()
{
    return Spawn(R"({"components": {"Transform": {"position": [0, 3, 0], "rotation": [10, 20, 30]},
                                    "Rigidbody": {}, "BoxCollider": {"size": 0.6}},
        "children": [{"name": "Arm", "components": {"Transform": {"position": [0.5, 0, 0]}, "Rigidbody": {},
            "CapsuleCollider": {"center": [0.5, 0, 0], "radius": 0.15, "height": 1, "direction": "X"},
            "ConfigurableJoint": {"connectedBody": "..", "swingLimit": 30, "twistLimit": 10}}}]})");
}

} // namespace

TEST(Physics, ABallLandsRestsAndLeavesWithAnImpulse)
{
    const auto floor = PlaceFloor()->AddComponent<ContactDiary>();
    const auto ball =
        Place("Ball", {2, 1, 0}, R"("SphereCollider": {}, "Rigidbody": {"mass": 2})")->AddComponent<ContactDiary>();
    RunSeconds(2);
    EXPECT_THAT(ball->GetTransform().Position(), IsNear(Vec3(2, 0.5f, 0), 0.05f));
    // An ASSERT, since the lines below read the first contact. A single entry also shows that
    // resting on the floor is not reported as further hits.
    ASSERT_THAT(ball->entries, ElementsAre("hit Floor"));
    EXPECT_THAT(ball->contacts.at(0).point, IsNear(Vec3(2, 0, 0), 0.1f));
    EXPECT_THAT(ball->contacts.at(0).normal, IsNear(Axis::Up, 0.01f));
    // Each side gets the normal that points towards itself: up for the ball, down for the floor.
    EXPECT_THAT(floor->contacts.at(0).normal, IsNear(-Axis::Up, 0.01f));

    ball->GetComponent<Rigidbody>()->AddImpulse({0, 10, 0});
    RunSeconds(0.5f);
    // An impulse of 10 on a mass of 2 gives a speed of 5, hence a rise of 25 / 19.62, about 1.27.
    // The top comes after 5 / 9.81, about 0.51 seconds, so at half a second the ball hardly moves
    // and small timing differences do not matter.
    EXPECT_NEAR(ball->GetTransform().Position().y, 0.5f + 5 * 5 / (2 * 9.81f), 0.1f);
    EXPECT_THAT(floor->entries, ElementsAre("hit Ball", "leave Ball"));
}

TEST(Physics, ATriggerFollowsABodyInAndOutAndIgnoresScenery)
{
    PlaceFloor();
    const auto coin = Place("Coin", {}, R"("SphereCollider": {"isTrigger": true})")->AddComponent<ContactDiary>();
    const auto hero = Place("Hero", {1.2f, 0, 0}, R"("CapsuleCollider": {}, "Rigidbody": {"isKinematic": true})");
    RunFrames(5);
    // The coin overlaps the floor from the start, but the floor has no body and so leaves no
    // entry. The hero at 1.2 is still out of reach.
    EXPECT_THAT(coin->entries, IsEmpty());

    // At radius 1 the coin reaches the hero at 1.2, though not at 1.6.
    coin->GetComponent<SphereCollider>()->SetRadius(1);
    RunFrames(4, Time::FixedDelta);
    EXPECT_NEAR(coin->stays, 3, 1);
    hero->SetPosition({1.6f, 0, 0});
    RunFrames(3);
    hero->SetPosition({});
    RunFrames(3);
    hero->GetSceneObject().SetActive(false);
    RunFrames(3);
    hero->GetSceneObject().SetActive(true);
    RunFrames(3);
    // Going inactive counts as an exit and coming back as an enter, but destruction adds nothing:
    // the expected list ends on the enter before it.
    Destroy(hero->GetSceneObject());
    RunFrames(3);
    EXPECT_THAT(coin->entries, ElementsAre("enter Hero", "exit Hero", "enter Hero", "exit Hero", "enter Hero"));
}

TEST(Physics, ABodyHearsForItsChildCollidersAndTheOtherSideLearnsWhichOne)
{
    // The diary sits beside the body while both colliders sit on children. Only Front, at x = 3,
    // overlaps the gate, which is told the child's name and not the cart's.
    const auto cart = Spawn(R"({"components": {"Rigidbody": {"isKinematic": true}, "ContactDiary": {}}, "children": [
        {"name": "Back", "components": {"Transform": {"position": [-3, 0, 0]}, "BoxCollider": {}}},
        {"name": "Front", "components": {"Transform": {"position": [3, 0, 0]}, "BoxCollider": {}}}]})");
    const auto gate = Place("Gate", {3, 0, 0}, R"("BoxCollider": {"isTrigger": true})")->AddComponent<ContactDiary>();
    RunFrames(3);
    EXPECT_THAT(gate->entries, ElementsAre("enter Front"));
    EXPECT_THAT(cart->GetComponent<ContactDiary>()->entries, ElementsAre("enter Gate"));
}

TEST(Physics, ARagdollHoldsStillWhileKinematicThenFallsAndLandsInOnePiece)
{
    PlaceFloor();
    const auto doll = SpawnRagdoll();
    // The tests below rely on the parent's body coming first: limbs[0] is the root and limbs[1]
    // the arm.
    const auto limbs = doll->GetComponentsInChildren<Rigidbody>();
    for (const auto& limb : limbs)
        limb->SetKinematic(true);
    RunSeconds(0.5f);
    EXPECT_THAT(doll->GetTransform().Position(), IsNear(Vec3(0, 3, 0)));

    for (const auto& limb : limbs)
        limb->SetKinematic(false);
    // The spin drives the arm against its swing limit of 30 degrees; the check below allows 3 more
    // for the solver.
    limbs[1]->SetAngularVelocity({0, 0, 10});
    RunSeconds(4);
    const Transform& arm = limbs[1]->GetTransform();
    EXPECT_NEAR(doll->GetTransform().Position().y, 0.3f, 0.1f);
    EXPECT_THAT(limbs[0]->Velocity(), IsNear(Vec3(0), 0.1f));
    EXPECT_THAT(arm.LocalPosition(), IsNear(Vec3(0.5f, 0, 0), 0.03f));
    EXPECT_LT(AngleBetween(arm.Right(), doll->GetTransform().Right()), 33);

    // Takes away the body that the arm's joint is connected to. Nothing is checked afterwards; the
    // frames only have to run through.
    Destroy(limbs[0]);
    RunFrames(5);
}

TEST(Physics, AJointsSpringTurnsItsBodyByTheInverseOfTheTargetInJointSpace)
{
    const auto head = Place("Head", {0, 2, 0}, R"("SphereCollider": {},
        "ConfigurableJoint": {"axis": [0, 0, 1], "spring": 200, "damper": 20})");
    // The joint's axis is the world's Z, so a turn of 50 about Right in joint space shows up as
    // one of -50 about Forward.
    head->GetComponent<ConfigurableJoint>()->SetTargetRotation(AngleAxis(50, Axis::Right));
    RunSeconds(2);
    EXPECT_THAT(head->Rotation(), IsNear(AngleAxis(-50, Axis::Forward), 1));
    EXPECT_THAT(head->Position(), IsNear(Vec3(0, 2, 0), 0.01f));
}

TEST(Physics, FlatCollidersIgnoreDepthAndSolidOnes)
{
    PlaceFloor();
    Place("Hoop", {0, -1, -9}, R"("CircleCollider2D": {"isTrigger": true})");
    Place("Ledge", {0, -3, 20}, R"("BoxCollider2D": {"size": [5, 1]})");
    const auto crate = Place("Crate", {0, 1, 4}, R"("BoxCollider2D": {}, "Rigidbody2D": {}, "ContactDiary": {})");
    RunSeconds(3);
    // The crate falls past the solid floor and stops on a ledge at another depth. The ledge's top
    // is at -2.5 and half the crate is 0.5, which gives -2, while z stays 4.
    EXPECT_THAT(crate->Position(), IsNear(Vec3(0, -2, 4), 0.06f));
    EXPECT_THAT(crate->GetComponent<ContactDiary>()->entries, ElementsAre("enter 2D Hoop", "hit 2D Ledge"));
}

TEST(Physics, RaysFindScaledCollidersNearestFirstWithoutAStep)
{
    PlaceFloor()->GetSceneObject().SetLayer(3);
    Place("Ball", {0, 3, 0}, R"("SphereCollider": {"isTrigger": true})")->SetLocalScale({1, 1, 2});
    const Ray down{{0, 10, 0}, -Axis::Up};

    const auto hits = Physics::RaycastAll(down, std::numeric_limits<float>::infinity());
    ASSERT_EQ(hits.size(), 2u);
    // The largest scale, 2, applies to the whole sphere: radius 1, top at y = 4, and 10 - 4 = 6. A
    // ray of 5.9 therefore falls short.
    EXPECT_NEAR(hits[0].distance, 6, 0.01f);
    EXPECT_THAT(hits[1].point, IsNear(Vec3(0), 0.01f));
    EXPECT_THAT(hits[1].normal, IsNear(Axis::Up, 0.01f));
    EXPECT_EQ(Physics::Raycast(down, 20, 1u << 3).value().collider->Name(), "Floor");
    // A ray that starts inside the ball does not hit it and goes on to the floor.
    EXPECT_EQ(Physics::Raycast({{0, 3, 0}, -Axis::Up}, 20).value().collider->Name(), "Floor");
    EXPECT_FALSE(Physics::Raycast(down, 5.9f));
}

TEST(Physics, TheSameHeapOfRagdollsSettlesTheSameWayTwice)
{
    PlaceFloor();
    const auto drop = [] {
        std::vector<Ref<SceneObject>> dolls;
        // Eight dolls, one unit apart in a column, so that they pile up on each other.
        for (float height = 1; height < 9; ++height) {
            dolls.push_back(SpawnRagdoll());
            dolls.back()->GetTransform().SetPosition({0, height, 0});
        }
        // A sliver over the step, so that rounding never gives a frame none.
        RunFrames(100, Time::FixedDelta * 1.0001f);
        std::vector<Vec3> positions;
        for (const auto& doll : dolls) {
            positions.push_back(doll->GetTransform().Position());
            Destroy(doll);
        }
        // Lets the destroyed dolls leave the simulation, so that the second drop starts from the
        // same bare floor.
        RunFrames(3, Time::FixedDelta);
        return positions;
    };
    // Compared exactly, with no tolerance: the slightest difference in any position fails.
    EXPECT_EQ(drop(), drop());
}

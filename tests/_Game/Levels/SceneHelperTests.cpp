/*
 * Tests small scene components on bare objects, without starting the game. Objects are spawned
 * from JSON or by type, time is run for a set span, and the outcome is read from transforms or
 * from a string that the callbacks append to. Such a string records order as well as number, so a
 * call that is missing, doubled or out of turn changes it.
 */
#include "_Game/Levels/Helpers/ColliderEventTransmitter.h"
#include "_Game/Levels/Helpers/Mover.h"
#include "_Game/Levels/Helpers/SceneHelpers.h"
#include "support/Test.h"

TEST(Mover, AReplacedMoveCallsBackWhenTheNextOneArrives)
{
    const auto mover = Spawn<Mover>();
    std::string calls;
    mover->Arrived.Add(mover.Get(), [&](Vec2, float duration) { calls += fmt::format("arrived {}", duration); });

    // The mover already stands at the target, so no move starts and its callback is dropped.
    EXPECT_FALSE(mover->MoveSmooth({0, 0}, 1, [&] { calls += "never "; }));
    // Four units in two seconds puts it at 2 after one second. This kind of move does not count as
    // moving for the check below.
    EXPECT_TRUE(mover->MoveSmooth({4, 0}, 2, [&] { calls += "first "; }));
    RunSeconds(1);
    EXPECT_THAT(mover->Position(), IsNear(Vec2(2, 0), 0.1f));
    EXPECT_FALSE(mover->IsMoving());

    // Here the number is a speed: 3 units at 6 a second take 0.5 seconds, within the 0.6 that are
    // run. The callback of the replaced move is kept and runs on this arrival, ahead of the new
    // one.
    mover->MoveTo({2, 3}, 6, [&] { calls += "second "; });
    EXPECT_TRUE(mover->IsMoving());
    RunSeconds(0.6f);
    EXPECT_EQ(mover->Position(), Vec2(2, 3));
    EXPECT_EQ(calls, "first second arrived 0");
    EXPECT_FALSE(mover->IsMoving());
}

TEST(Mover, AListenerCanStopTheMoveThatItIsToldOf)
{
    const auto mover = Spawn<Mover>();
    mover->Moved.Add(mover.Get(), &Mover::Stop);
    mover->MoveSmooth({4, 0}, 1);
    RunSeconds(0.5f);
    // The listener stops the move at its first notice, before any step was applied, so the
    // position is still exactly the start.
    EXPECT_EQ(mover->Position(), Vec2(0));
}

TEST(SceneHelpers, ARelayPassesOnWhatFallsThroughIt)
{
    const auto gate = Spawn(R"({"components": {"BoxCollider": {"isTrigger": true}, "ColliderEventTransmitter": {}}})");
    // A ball dropped from 2 units above the trigger has to fall in and out again in the time
    // given.
    Spawn(R"({"components": {"Transform": {"position": [0, 2, 0]}, "SphereCollider": {}, "Rigidbody": {}}})");
    std::string contacts;
    const auto relay = gate->GetComponent<ColliderEventTransmitter>();
    relay->onTriggerEnter.Add(relay.Get(), [&] { contacts += "in "; });
    relay->onTriggerExit.Add(relay.Get(), [&] { contacts += "out"; });
    RunSeconds(1.5f);
    EXPECT_EQ(contacts, "in out");
}

TEST(SceneHelpers, DressTheSceneThatCarriesThem)
{
    const auto root = Spawn(R"({
        "components": {
            "Parallax": {"cameraTransform": "./Eye", "layers": ["./Hills"], "factors": [0.5]},
            "RandomGameObjectChanger": {"possiblePrefabs": ["./A", "./B"]}},
        "children": [{"name": "Eye"}, {"name": "Hills"}, {"name": "A"}, {"name": "B"},
            {"name": "Tree", "components": {"RandomizeRotationY": {"minRotationY": 40, "maxRotationY": 50}}},
            {"name": "Coin", "components": {"SpriteRenderer": {"sprite": "Sprites/UI#Coin"}, "SpriteResizer": {"size": [100, 200]}}},
            {"name": "Note", "components": {"DestroyOnAwake": {}}}]})");
    const auto child = [&](const char* name) { return root->GetTransform().Find(name); };
    // Lets the components see the camera at its starting place, since the layers follow its
    // movement from there.
    RunFrames();
    child("Eye")->SetPosition({2, 5, 0});
    RunFrames(2);

    // The camera moved by 2 sideways and the factor is 0.5, so the layer moves by 1. The rise of 5
    // is not followed.
    EXPECT_THAT(child("Hills")->Position(), IsNear(Vec3(1, 0, 0)));
    // Exactly one of the two candidates may be left active, and either will do because the choice
    // is random.
    EXPECT_NE(child("A")->GetSceneObject().IsActiveInHierarchy(), child("B")->GetSceneObject().IsActiveInHierarchy());
    EXPECT_NEAR(child("Tree")->EulerAngles().y, 45, 5);
    EXPECT_THAT(child("Coin")->LocalScale(), IsNear(Vec3(1.28f, 2.56f, 1)));
    EXPECT_FALSE(child("Note"));

    // Both faults in the setup below, a layer without a factor and an empty list of prefabs, must
    // be logged while the scene keeps running.
    ExpectLog("Parallax factors array length must match layers array length.");
    ExpectLog("La liste des prefabs est vide !");
    Spawn(R"({"components": {"Parallax": {"cameraTransform": ".", "layers": ["."]}, "RandomGameObjectChanger": {}}})");
    RunFrames(2);
}

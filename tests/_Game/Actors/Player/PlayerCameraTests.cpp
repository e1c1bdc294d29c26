/*
 * Checks the zoom of the player's camera and its trips to a highlighted target. SetUp spawns a
 * virtual camera with a base size of 10 and focuses it on the player. The tests then let time run
 * and read the lens and the followed point from the virtual camera.
 */
#include "Engine/VirtualCamera/VirtualCamera.h"
#include "_Game/Actors/Player/PlayerCamera.h"
#include "_Game/support/TestArena.h"

namespace {

struct PlayerCameraTest : TestArena {
    void SetUp() override
    {
        TestArena::SetUp();
        camera = Spawn(R"({ "components": {
            "VirtualCamera": { "lens": { "orthographicSize": 10 } },
            "PlayerCamera": { "_virtualCamera": ".", "setCurrentAtAwake": true } } })")
                     ->GetComponent<PlayerCamera>();
        view = camera->GetComponent<VirtualCamera>();
        camera->Focus(player->GetTransform());
    }

    Ref<PlayerCamera> camera;
    Ref<VirtualCamera> view;
};

} // namespace

TEST_F(PlayerCameraTest, ZoomsToTheBaseSizePlusTheWeaponsChangeTimesTheArenasFactor)
{
    camera->SetSizeChange(2, 5);
    // (10 + 2) * 1.5 = 18, approached over about half a second.
    camera->SetArenaModifier(1.5f, -1);
    RunSeconds(0.4f);
    EXPECT_LT(view->lens.orthographicSize, 18);
    RunSeconds(0.2f);
    EXPECT_EQ(view->lens.orthographicSize, 18);
}

TEST_F(PlayerCameraTest, HighlightsForASecondThereTheStayAndASecondBack)
{
    const auto dummy = SpawnDummy({0, 8});
    const double start = Time::Now();
    double arrived = 0;
    double returned = 0;
    // Replaced by the next call before any frame has run, so its end must never be announced.
    camera->Highlight(dummy->GetTransform(), 0, {}, [] { ADD_FAILURE() << "a replaced highlight ended"; });
    camera->Highlight(
        dummy->GetTransform(), 2, [&] { arrived = Time::Now() - start; }, [&] { returned = Time::Now() - start; });

    // Two seconds fall in the middle of the stay, which lasts from 1 to 3.
    RunSeconds(2);
    EXPECT_THAT(view->follow->Position(), IsNear(Vec3(0, 0, 8), 0.15f));
    EXPECT_EQ(view->lens.orthographicSize, 8);

    RunSeconds(2.2f);
    EXPECT_THAT(view->follow->Position(), IsNear(Vec3(), 0.15f));
    EXPECT_EQ(view->lens.orthographicSize, 10);
    EXPECT_NEAR(arrived, 1, 0.04);
    // One second there, two of stay and one back make 4.
    EXPECT_NEAR(returned, 4, 0.07);
}

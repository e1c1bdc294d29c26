/*
 * Builds a playable arena without a level and gives tests short ways to fill it, aim and fire.
 * SetUp starts the arena scene, then the services, and then the player, who becomes the mobs'
 * target. The helpers take places as (x, z) pairs and turn them into points on the ground, and
 * they act through the same masters and player methods as the game.
 */
#include "TestArena.h"

#include "Engine/Core/System/Screen.h"
#include "Engine/VirtualCamera/VirtualCamera.h"
#include "PlinkardTools/AudioManager/AudioManager.h"
#include "PlinkardTools/Vault/Vault.h"
#include "_Game/Actors/Mobs/MobData.h"
#include "_Game/Actors/Pawns/PawnDummy.h"
#include "_Game/Actors/Player/PlayerEffectReceiver.h"
#include "_Game/Actors/Player/Rotator.h"
#include "_Game/Analytics/AnalyticMaster.h"
#include "_Game/Levels/GameManager.h"
#include "_Game/Levels/Rank/RankMaster.h"
#include "_Game/Levels/Waves/MobMaster.h"
#include "_Game/Saves/SaveMaster.h"
#include "_Game/Weapons/Effects/EffectData.h"
#include "_Game/Weapons/Projectiles/ProjectileMaster.h"

namespace {

constexpr Vec2Int PhoneSize{540, 1170};

// The second coordinate of a place becomes the world's z, and the height is 0.
Vec3 OnGround(Vec2 place)
{
    return {place.x, 0, place.y};
}

/// Does what the game manager does each frame. The manager itself is disabled, or it would load a level.
class ClockDriver final : public Component {
public:
    static void Describe(TypeBuilder<ClockDriver>& type) { type.ExecutionOrder(-1000); }

private:
    void OnUpdate() override { qelt::Chronos::Update(); }
};

} // namespace

Vec2 TestArena::FreeSpot()
{
    return Vec2(Screen::Size()) / 2.0f;
}

void TestArena::SetUp()
{
    ASSERT_TRUE(FrameLoop::Start("Arena/Arena"));
    SaveMaster::LoadAll();
    AudioManager::Initialize();
    Vault::Initialize();
    Vault::MainAccount = Vault::OpenAccount("mainAccount");
    RankMaster::Initialize();
    AnalyticMaster::Initialize();
    // Without this the game's clocks would stand still, since nothing else here updates them.
    Spawn<ClockDriver>();

    player = Instantiate(GameManager::Library()->PlayerPrefab());
    player->Initialize();
    MobMaster::Instance()->SetTarget(Hero());
    RunFrames();
}

Ref<Pawn> TestArena::SpawnDummy(Vec2 place, float health, float radius)
{
    // Turned to face the origin, where the player stands, so a place at the origin itself would
    // give no direction.
    const auto dummy =
        Instantiate(Resources::Require<PawnDummy>("Arena/Dummy"), OnGround(place), LookRotation(-OnGround(place)));
    dummy->SetRadius(radius);
    dummy->SetMaxHealth(health);
    // Comes after the new maximum, so the dummy starts with all of it.
    dummy->Revive();
    return dummy;
}

Ref<Mob> TestArena::SpawnMob(std::string_view mobData, Vec2 place)
{
    return MobMaster::Instance()->SpawnMob(Resources::Require<MobData>(mobData), OnGround(place));
}

void TestArena::SetSlowMotion(float rate)
{
    // Mobs, projectiles and effects each keep a rate of their own, so all three are set together.
    MobMaster::Instance()->SetRate(rate);
    ProjectileMaster::Instance()->SetRate(rate, 0);
    qelt::Chronos::GetClock("Effect")->TimeRate = rate;
}

Weapon& TestArena::Equip(std::string_view weaponData)
{
    player->TryEquip(Resources::Require<WeaponData>(weaponData), true);
    return HeldWeapon();
}

void TestArena::Give(std::string_view effectData)
{
    player->GetEffectReceiver().Receive(Resources::Require<EffectData>(effectData));
}

void TestArena::AimAt(Vec2 place)
{
    // Stops the sweep first, or the aim would drift off the place in the frames that follow. Equip
    // before aiming, as a new weapon sets the sweep going again.
    player->GetRotator().SetSpeed(0, 0);
    player->GetRotator().Pivot().LookAt(OnGround(place));
    player->StopTurning();
    player->AlignPawnWithWeapon(true);
}

void TestArena::FireAt(Vec2 place)
{
    AimAt(place);
    Fire();
}

void TestArena::Screenshot(const std::filesystem::path& png, float halfHeight)
{
    if (!_screen)
        _screen.emplace(PhoneSize);
    // The height stays on the camera after the picture is taken.
    SceneObject::Find("View")->GetComponent<VirtualCamera>()->lens.orthographicSize = halfHeight;
    _screen->Render();
    _screen->Save(png);
}

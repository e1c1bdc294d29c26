#pragma once

#include "_Game/Actors/Mobs/Mob.h"
#include "_Game/Actors/Player/Player.h"
#include "_Game/Weapons/Runtime/WeaponHandler.h"
#include "support/Gestures.h"
#include "support/TestScreen.h"

class EffectData;

/// A place to fight in, made of the game's own content: `struct Shots : TestArena {};` and `TEST_F(Shots, ...)`.
///
/// The real player stands at the origin with its starting weapon and sweeps its aim clockwise from +z. Around it are
/// walkable ground, the game's singletons and a camera. There is no level, so no HUD, no waves, no upgrade offers, and
/// no slow motion unless a test asks for it. Places are on the ground plane, (x, z).
class TestArena : public testing::Test {
protected:
    /// A screen point with no UI on it.
    static Vec2 FreeSpot();

    void SetUp() override;

    Pawn& Hero() const { return player->GetPawn(); }
    WeaponHandler& Wielder() const { return player->GetWeaponHandler(); }
    Weapon& HeldWeapon() const { return *Wielder().GetWeapon(); }

    /// An opponent that stands still and does nothing.
    static Ref<Pawn> SpawnDummy(Vec2 place, float health = 100, float radius = 0.5f);
    /// `SpawnMob("Mobs/Walker", {0, 6})`: from the wave director's pool, and out for the player.
    static Ref<Mob> SpawnMob(std::string_view mobData, Vec2 place);
    /// The pace of mobs and effects, as a level sets it.
    static void SetSlowMotion(float rate);

    /// Puts a weapon in the player's hand as the loadout does: `Equip("Weapons/Shotgun1")`.
    Weapon& Equip(std::string_view weaponData);
    /// Gives the player an upgrade as a pick does.
    void Give(std::string_view effectData);

    /// Turns the aim there and stills the sweep, until another weapon is equipped.
    void AimAt(Vec2 place);
    /// Taps the screen. For a charge, use `FingerDown(FreeSpot())` and `FingerUp()`.
    static void Fire() { Tap(FreeSpot()); }
    void FireAt(Vec2 place);

    /// Runs a frame and saves it as a phone shows it. The game's own camera has a half-height of about 12.
    void Screenshot(const std::filesystem::path& png, float halfHeight = 12);

    Ref<Player> player;

private:
    std::optional<TestScreen> _screen;
};

/*
 * Plays the hero through touches and simulated time: sweeping aim, shots, combos, reloads, ranks,
 * upgrades, death and movement. Many tests equip the Rifle, whose numbers are fixed here so that
 * times and damage can be worked out by hand; others use the game's own weapons. Firing, the sweep
 * and the reload are tied together: a shot may empty the magazine, that starts a reload, and the
 * reload holds both the sweep and further shots. The combo links them further, since it raises
 * damage and shortens the reload.
 */
#include "Engine/Animation/Animator.h"
#include "_Game/Actors/Avatars/PlayerAvatar.h"
#include "_Game/Actors/Pawns/PawnRank.h"
#include "_Game/Actors/Player/PlayerCombo.h"
#include "_Game/Actors/Player/PlayerEffectReceiver.h"
#include "_Game/Actors/Player/Rotator.h"
#include "_Game/Levels/GameManager.h"
#include "_Game/Levels/Rank/RankMaster.h"
#include "_Game/Weapons/Effects/EffectData.h"
#include "_Game/support/TestArena.h"

using testing::ElementsAre;

namespace {

struct PlayerTest : TestArena {
    // Tests put a dummy at Ahead and nothing at Behind, so a shot at Behind is a sure miss.
    static constexpr Vec2 Ahead{0, 3};
    static constexpr Vec2 Behind{0, -3};
    static constexpr float ReloadSeconds = 2;

    /// A ray that hits at once for 10, and sweeps at 100 degrees a second.
    Weapon& EquipRifle(int magazine)
    {
        // Fields that are not named here come from Pistol1. The doubled braces are what fmt needs
        // to print single ones.
        WriteContent("Rifle.asset.json", fmt::format(R"({{ "basedOn": "Weapons/Pistol1", "DisplayName": "Rifle",
            "BulletMode": "HITSCAN", "Damage": 10, "Speed": 1, "Reload": {}, "Magazine": {} }})",
                                                     ReloadSeconds, magazine));
        return Equip("Rifle");
    }

    float Aim() const { return player->GetRotator().Rotation(); }
    const std::string& Animation() const { return player->GetComponentInChildren<Animator>()->CurrentState(); }

    bool IsSweeping() const
    {
        // Asking costs two frames, which matters where a test also measures time.
        const float before = Aim();
        RunFrames(2);
        return Aim() != before;
    }

    float TimeReload() const
    {
        // Counts from the call, so for a reload under way it gives the time that is left.
        const double start = Time::Now();
        RunUntil([this] { return !Wielder().IsReloading(); });
        return static_cast<float>(Time::Now() - start);
    }
};

} // namespace

TEST_F(PlayerTest, SweepsAtItsWeaponsSpeedInSlowMotionTooAndHopsRoundToKeepUp)
{
    EquipRifle(3);
    SetSlowMotion(0.2f);
    player->ResetRotation();
    std::vector<bool> turns;
    player->Turned.Add(player.Get(), [&](bool completed) { turns.push_back(completed); });

    // 0.8 seconds at 100 degrees a second are 80 degrees, although slow motion is on.
    RunSeconds(0.8f);
    EXPECT_NEAR(Aim(), 80, 0.1f);
    EXPECT_TRUE(turns.empty());

    RunSeconds(1.2f);
    // By 200 degrees the body has hopped round once: false marks the start of the hop and true its
    // end.
    EXPECT_THAT(turns, ElementsAre(false, true));
    // The body faces 180 degrees and the avatar makes up the other 20, so the sockets point to
    // 200. The hop must leave no offset or scale behind on the avatar.
    EXPECT_THAT(Hero().GetTransform().Forward(), IsNear(-Axis::Forward));
    EXPECT_THAT(player->Avatar().GetTransform().LocalPosition(), IsNear(Vec3()));
    EXPECT_THAT(player->Avatar().GetTransform().LocalScale(), IsNear(Vec3(1)));
    for (const char* socket : {"RightHand", "Head"})
        EXPECT_NEAR(player->Avatar().TryGetSocket(socket)->EulerAngles().y, 200, 2) << socket;
}

TEST_F(PlayerTest, DoesNotHopRoundAndRoundWhenPausedWithItsAimSquareToItsBody)
{
    int turns = 0;
    // Counts the hops that begin, not those that end.
    player->Turned.Add(player.Get(), [&](bool completed) { turns += !completed; });
    RunUntil([&] { return turns > 0; });

    // Paused as the hop begins, the aim stays where it called for one, which must not start
    // another.
    player->Pause();
    RunSeconds(2);

    EXPECT_EQ(turns, 1);
}

TEST_F(PlayerTest, FiresItsStartingWeaponAlongTheSweep)
{
    const auto east = SpawnDummy({4, 0});
    const auto west = SpawnDummy({-4, 0});

    // Due east is 90 degrees. At 86 the line passes 4 * sin(4) = 0.28 units from the dummy's
    // centre, close enough to hit.
    RunUntil([this] { return Aim() >= 86; });
    Fire();
    RunSeconds(1);

    EXPECT_EQ(east->MissingHealth(), Wielder().Data()->Damage());
    EXPECT_TRUE(west->FullHealth());
    EXPECT_EQ(HeldWeapon().Ammo(), Wielder().Data()->Magazine() - 1);
}

TEST_F(PlayerTest, IgnoresTouchesOnTheUIAndWhileInactive)
{
    const Weapon& rifle = EquipRifle(3);
    const auto cover = Spawn(R"({ "components": { "RectTransform": {}, "Canvas": {}, "GraphicRaycaster": {} },
        "children": [{ "name": "Cover", "components": { "RectTransform": { "anchors": "Fill" }, "UIImage": {} } }] })");
    // Lets the cover be laid out before it is touched.
    RunFrames();
    Fire();
    // With the cover gone, the next press is refused for the inactive player alone.
    cover->SetActive(false);

    player->Active.Deactivate();
    Fire();
    // Neither press has spent a round.
    EXPECT_TRUE(rifle.IsFull());
    EXPECT_FALSE(IsSweeping());

    player->Active.Activate();
    Fire();
    EXPECT_EQ(rifle.Ammo(), 2);
    EXPECT_TRUE(IsSweeping());
}

TEST_F(PlayerTest, HoldsItsAimWhileAThrowIsCharged)
{
    const Weapon& grenade = Equip("Weapons/Grenade1");

    FingerDown(FreeSpot());
    EXPECT_FALSE(IsSweeping());
    // The grenade is spent on release, not on the press.
    EXPECT_TRUE(grenade.IsFull());

    FingerUp();
    EXPECT_FALSE(grenade.IsFull());
    EXPECT_TRUE(IsSweeping());
}

TEST_F(PlayerTest, HitsInARowRaiseTheDamageUntilAMissOrASwitch)
{
    EquipRifle(20);
    const auto dummy = SpawnDummy(Ahead);

    for (int i = 0; i < 3; ++i)
        FireAt(Ahead);
    // Each hit in a row adds a tenth of the base damage: 10, 11 and 12 make 33.
    EXPECT_FLOAT_EQ(dummy->MissingHealth(), 10 + 11 + 12);

    FireAt(Behind);
    FireAt(Ahead);
    // The miss has ended the row, so this hit is worth the plain 10 again.
    EXPECT_FLOAT_EQ(dummy->MissingHealth(), 33 + 10);
    EXPECT_EQ(player->Combo().Count(), 1);

    Equip("Weapons/Pistol1");
    EXPECT_EQ(player->Combo().Count(), 0);
}

TEST_F(PlayerTest, OnePressIsOneStepOfTheComboHoweverManyItHits)
{
    Equip("Weapons/Blade1");
    const auto hurt = SpawnDummy({-0.3f, 1.5f});
    // With a single point of health it dies from the swing that merely wounds the other, so one
    // press covers both a wound and a kill.
    const auto killed = SpawnDummy({0.3f, 1.5f}, 1);

    FireAt(Ahead);

    EXPECT_FALSE(hurt->FullHealth());
    EXPECT_TRUE(killed->IsDead());
    EXPECT_EQ(player->Combo().Count(), 1);
}

TEST_F(PlayerTest, ReloadsByItselfInHalfTheTimeAtAFullCombo)
{
    const Weapon& rifle = EquipRifle(12);
    // Enough health to outlast a dozen growing hits, since a dead dummy would let the later shots
    // miss.
    SpawnDummy(Ahead, 1000);

    // Twelve misses leave no combo and a reload of 2 seconds; twelve hits fill the combo and halve
    // it to 1. Each round empties the magazine, and the last shot starts the reload.
    for (const auto& [place, seconds] : {std::pair{Behind, ReloadSeconds}, {Ahead, ReloadSeconds / 2}}) {
        for (int i = 0; i < 12; ++i)
            FireAt(place);
        EXPECT_NEAR(TimeReload(), seconds, 0.05f);
        EXPECT_TRUE(rifle.IsFull());
        EXPECT_EQ(player->Combo().Count(), 0);
    }
}

TEST_F(PlayerTest, NeitherSweepsNorFiresDuringAReloadAndAPauseHoldsIt)
{
    const Weapon& rifle = EquipRifle(1);
    // The only round is gone, so this starts the reload; the press a second later must do nothing.
    Fire();
    RunSeconds(1);
    Fire();
    EXPECT_TRUE(rifle.IsEmpty());
    EXPECT_EQ(Animation(), "Reloading");

    player->Pause();
    // Longer than what is left of the reload, which would end here if the pause did not hold it.
    RunSeconds(3);
    player->Resume();
    EXPECT_FALSE(IsSweeping());
    // Of 2 seconds one has passed, and the presses and the look at the sweep have used up about a
    // tenth more.
    EXPECT_NEAR(TimeReload(), 0.9f, 0.06f);
    EXPECT_TRUE(IsSweeping());
}

TEST_F(PlayerTest, HasOneAttemptAtAPerfectReloadEachTime)
{
    const Weapon& rifle = EquipRifle(1);
    Wielder().QuickReload.SetBaseValue(true);
    Wielder().QuickReloadSettings = {.Position = 0.7f, .Range = 0.2f};
    std::vector<bool> attempts;
    player->Perfected.Add(player.Get(), [&](bool success) { attempts.push_back(success); });
    float progress = 0;
    Wielder().Reloading.Add(player.Get(), [&](Ref<Weapon>, float value) { progress = value; });

    struct Case {
        std::vector<float> taps;
        bool success;
    };
    // A tap at 0.4 uses up the attempt, so the well-timed one after it is too late. A tap at 0.1
    // comes too early to count and leaves the attempt open. A tap at 0.85 is past the window
    // around 0.7.
    for (const auto& [taps, success] : {Case{{0.4f, 0.7f}, false}, {{0.1f, 0.7f}, true}, {{0.85f}, false}}) {
        // Otherwise the value left from the last reload would satisfy the first wait at once.
        progress = 0;
        Fire();
        for (const float tap : taps) {
            RunUntil([&] { return progress >= tap; });
            Fire();
        }
        // Exactly one result per reload, however many taps there were.
        EXPECT_THAT(std::exchange(attempts, {}), ElementsAre(success));
        // Success fills the magazine on the spot, while a failure lets the reload run on.
        EXPECT_EQ(rifle.IsFull(), success);
        // Sees a failed reload through, so that the next case has a round to fire.
        TimeReload();
    }
}

TEST_F(PlayerTest, ReloadsTheWeaponInHandOnRequestAndAnEmptyOneOnSwitchingToIt)
{
    const auto data = EquipRifle(2).Data();
    // Asking for the weapon in hand returns false either way; with a full magazine it does
    // nothing, and with a round missing, below, it reloads.
    EXPECT_FALSE(player->TryEquip(data, false));
    EXPECT_FALSE(Wielder().IsReloading());

    Fire();
    EXPECT_FALSE(player->TryEquip(data, false));
    EXPECT_NEAR(TimeReload(), ReloadSeconds, 0.05f);

    Fire();
    Fire();
    // Switching drops the reload that the last round had started. Coming back starts it from the
    // beginning, so it takes the full time again.
    Equip("Weapons/Pistol1");
    EXPECT_FALSE(Wielder().IsReloading());
    EXPECT_TRUE(player->TryEquip(data, false));
    EXPECT_NEAR(TimeReload(), ReloadSeconds, 0.05f);
}

TEST_F(PlayerTest, RisesOneRankAtATimeByTheSettingsFormula)
{
    // Taken from the settings, so the test holds whatever the formula yields.
    const auto need = [](int rank) { return GameManager::Settings()->PlayerExperience().Calculate(rank); };
    PawnRank& rank = player->Rank();
    std::vector<std::pair<int, int>> rises;
    rank.Ranked.Add(player.Get(), [&](int from, int to) { rises.emplace_back(from, to); });

    EXPECT_FALSE(rank.Gain(need(1) / 2));
    EXPECT_EQ(rank.Percentage(), 0.5f);
    // Completes rank 1 and leaves all that rank 2 needs, yet the rank rises by one. The surplus
    // stays stored until the next call, where even a gain of 0 spends it.
    EXPECT_TRUE(rank.Gain(need(1) / 2 + need(2)));
    EXPECT_EQ(rank.Rank(), 2);
    EXPECT_TRUE(rank.Gain(0));

    EXPECT_EQ(rank.Experience(), 0);
    EXPECT_THAT(rises, ElementsAre(std::pair(1, 2), std::pair(2, 3)));
}

TEST_F(PlayerTest, GainsHealthAndDamageFromThePersistentRank)
{
    const float health = Hero().MaxHealth();
    const float damage = HeldWeapon().GetDamage().Value();
    RankMaster::Levelup();
    RankMaster::Levelup();

    // A player made after the two levels, to compare with the values noted before them: each level
    // adds 5 health and 1 damage.
    player = Instantiate(GameManager::Library()->PlayerPrefab());
    player->Initialize();

    EXPECT_EQ(Hero().Health(), health + 10);
    EXPECT_EQ(HeldWeapon().GetDamage().Value(), damage + 2);
}

TEST_F(PlayerTest, FallsInTheMiddleOfAReloadAndFightsAgainAfterAReset)
{
    // An emptied weapon starts to reload, so the blows below fall in the middle of it.
    HeldWeapon().Empty();
    ASSERT_TRUE(Wielder().IsReloading());
    Damage({}, Hero(), 30).Trigger();
    Damage({}, Hero(), 500).Trigger();
    // Outlasts the reload: had it gone on after the death, the weapon would be full.
    RunSeconds(ReloadSeconds + 1);

    // Both blows count in full, 30 + 500.
    EXPECT_EQ(player->HealthLost(), 530);
    EXPECT_EQ(Animation(), "Dying");
    EXPECT_TRUE(HeldWeapon().IsEmpty());
    EXPECT_FALSE(IsSweeping());

    player->Reset();
    EXPECT_TRUE(IsSweeping());
    EXPECT_TRUE(Hero().FullHealth());
    EXPECT_EQ(player->HealthLost(), 0);
    EXPECT_NE(Animation(), "Dying");
    // An assertion, because the next line reads the first element.
    ASSERT_EQ(Wielder().Inventory().size(), 1u);
    EXPECT_EQ(Wielder().Inventory()[0].get(), &HeldWeapon());
    Fire();
    EXPECT_EQ(HeldWeapon().Ammo(), Wielder().Data()->Magazine() - 1);
}

TEST_F(PlayerTest, ListsItsUpgradesNewestFirstWithoutTheTiersThatItHasSurpassed)
{
    const auto effect = [](std::string_view path) { return Resources::Require<EffectData>(path); };
    for (const char* path :
         {"Effects/Gear/Magazine1", "Effects/Gear/Vitality2", "Effects/Gear/Magazine2", "Effects/Gear/Vitality1"})
        Give(path);

    // Magazine2 came after Magazine1 and hides it. Vitality1 came after the higher Vitality2, so
    // both are listed. The last entry belongs to the starting weapon, the oldest of all.
    EXPECT_THAT(player->GetEffectReceiver().ActiveEffects(),
                ElementsAre(effect("Effects/Gear/Vitality1"), effect("Effects/Gear/Magazine2"),
                            effect("Effects/Gear/Vitality2"), effect("Effects/Weapons/Pistol1")));
}

TEST_F(PlayerTest, RunsToAPointAndTakesAimAgainThere)
{
    player->MoveTo({5, 0, 0});
    RunSeconds(0.5f);
    EXPECT_EQ(Animation(), "Moving");
    // The player is inactive on the run and takes aim again by itself on arrival.
    EXPECT_FALSE(player->Active.Value());

    RunSeconds(0.6f);
    EXPECT_THAT(Hero().WorldPosition(), IsNear(Vec3(5, 0, 0)));
    EXPECT_EQ(Animation(), "Waiting");
    EXPECT_TRUE(IsSweeping());
}

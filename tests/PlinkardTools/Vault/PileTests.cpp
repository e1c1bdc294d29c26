/*
 * Checks how money held in an account becomes objects in a pile, and how a collecter turns those
 * objects back into money. The fixture opens the Vault and provides a spawner, an account and
 * helpers for coins, gatherers and piles. Most checks compare three things that have to agree: the
 * balance of the account, the objects shown and the gatherer's purse. A pile shows no more objects
 * than it has cells, and the worth beyond that is kept as ghosts, which have no object of their
 * own. The rest covers slot layouts, sway, timed transfers and the demo scene.
 */
#include "Engine/Core/System/Application.h"
#include "Engine/Core/System/Files.h"
#include "Engine/Graphics/Meshes/MeshRenderer.h"
#include "Engine/Physics/Collider.h"
#include "PlinkardTools/Core/DesignPatterns/ObjectPooler.h"
#include "PlinkardTools/Vault/Stacks/DynamicStackModifier.h"
#include "PlinkardTools/Vault/Stacks/VaultCollectibleStack.h"
#include "PlinkardTools/Vault/Stacks/VaultUtilities.h"
#include "PlinkardTools/Vault/Vault.h"
#include "PlinkardTools/Vault/VaultDemo.h"
#include "PlinkardTools/Vault/VaultSpawner.h"
#include "support/Gestures.h"
#include "support/Test.h"

namespace PlinkardTools::Vault {
namespace {

class Gatherer final : public Component, public ICollecter {
public:
    bool Active() const override { return isActive; }
    // Counts pick-ups apart from the money in the purse, so a test can tell a coin that was taken
    // from one that was credited.
    void OnCollect(Collectible&) override { ++picks; }
    Vec3 Position() const override { return GetTransform().Position(); }
    std::shared_ptr<Account> GetAccount() const override { return purse; }
    bool IsMoving() const override { return false; }

    std::shared_ptr<Account> purse = std::make_shared<Account>("purse");
    bool isActive = true;
    int picks = 0;
};

struct Piles : testing::Test {
    Piles()
    {
        // The currencies can be asked for once this has run. The spawner and the account are
        // member initialisers, so they already exist by now.
        Vault::Initialize();
        coins = Vault::SoftCurrency();
    }

    static Ref<Gatherer> SpawnGatherer(Vec3 position, float reach = 0.5f)
    {
        const auto object = Spawn(R"({"components": {"SphereCollider": {}, "Rigidbody": {"isKinematic": true}}})");
        object->GetTransform().SetPosition(position);
        // The radius decides which slots of a pile the gatherer touches.
        object->GetComponent<SphereCollider>()->SetRadius(reach);
        return object->AddComponent<Gatherer>();
    }

    Ref<CurrencyCollectible> SpawnCoin(Collectible::Mode mode) const
    {
        const auto coin = spawner->CreateCurrencyCollectible(coins, 5, Vec3(), false);
        // The coin lies at the origin and is worth 5; the mode is set before a frame runs, so no
        // pick-up can start in another mode.
        coin->CollectMode = mode;
        return coin;
    }

    /// Linked to `account`, which is given that much first. Each object is worth 10.
    Ref<VaultStack> SpawnPile(std::string_view kind, float amount, std::string_view cells = "[4, 1, 1]") const
    {
        // The cells become the pile's _max, so the default [4, 1, 1] has room for 4 objects in a
        // row. The visual stack is also told which currency to follow.
        const auto object = Spawn(fmt::format(
            R"({{"components": {{"PackedStackSettings": {{"_itemBoundSize": [3, 0.5, 1], "_max": {}}},
                "{}": {{"_baseItemValue": 10 {}}}}}}})",
            cells, kind, kind == "VaultVisualStack" ? R"(, "_currencies": ["Vault/Coins"])" : ""));
        // The money is stored before the link, so the pile builds its first objects from the
        // balance and not from a change.
        account->Store(coins, amount);
        const auto pile = object->GetComponent<VaultStack>();
        pile->Link(account);
        RunFrames(2);
        return pile;
    }

    Ref<VaultSpawner> spawner = Spawn<VaultSpawner>();
    std::shared_ptr<Account> account = std::make_shared<Account>("pile");
    Ref<Currency> coins;
};

TEST_F(Piles, TheFirstBumpOfARunIsAlwaysTheSame)
{
    XorShift generator;
    // 528 / 2^23 is about 0.000063. The generator's start is fixed, which is what lets the pose
    // below be compared with set numbers.
    EXPECT_FLOAT_EQ(generator.NextFloat(), 528.0f / (1 << 23));
    EXPECT_NEAR(generator.NextFloat(), 0.0157474f, 1e-6f);

    const auto coin = SpawnCoin(Collectible::Mode::Bump);
    const auto gatherer = SpawnGatherer({0, 0, -1});
    // The coin starts to shrink when its bump is over. By then it has gone 1 unit away from the
    // gatherer, from z 0 to 1, and 0.25 up.
    RunUntil([&] { return coin->GetTransform().LocalScale().x < 1; });
    EXPECT_THAT(coin->GetTransform().Position(), IsNear(Vec3(0, 0.25f, 1), 0.01f));
    EXPECT_THAT(coin->GetTransform().Rotation(), IsNear(FromEuler({221.9f, 25.8f, 201.1f}), 3));
    RunSeconds(1);
    EXPECT_EQ(gatherer->purse->Get(coins), 5) << "coming back into reach is no reason to bump again";
    EXPECT_FALSE(coin);
}

TEST_F(Piles, ACoinWaitsForAnActiveCollecterAndCreditsOncePerLife)
{
    const auto gatherer = SpawnGatherer({});
    // The second round checks that a pooled coin's earlier life neither blocks its credit nor
    // repeats it: 7, then 7 more.
    for (const float total : {7.0f, 14.0f}) {
        gatherer->isActive = false;
        const auto coin = Core::DesignPatterns::ObjectPooler::Instantiate(coins->Collectible);
        coin->CollectMode = Collectible::Mode::Lerp;
        coin->Init(coins, 7);
        RunSeconds(2);
        EXPECT_TRUE(coin->IsActiveAndEnabled());

        gatherer->isActive = true;
        RunSeconds(1);
        EXPECT_EQ(gatherer->purse->Get(coins), total);
        EXPECT_FALSE(coin->IsActiveAndEnabled()) << "it is back in its pool";
    }
}

TEST_F(Piles, OnlyTwentyFiveFlyAtOnceAndAStoppedFlightGivesItsPlaceBack)
{
    const auto gatherer = SpawnGatherer({});
    // Of 27 coins 25 are still flying after 0.1 seconds, and the 2 without a place are picked up
    // at once. If destroyed flights kept their places, the second round would pick up all 27 and
    // reach 29 instead of 4.
    for (const int picks : {2, 4}) {
        for (int i = 0; i < 27; ++i)
            SpawnCoin(Collectible::Mode::Lerp);
        RunSeconds(0.1f);
        EXPECT_EQ(gatherer->picks, picks);
        for (const Ref<Collectible> coin : FindComponents<Collectible>())
            coin->Destroy();
    }
}

TEST_F(Piles, ACollecterEmptiesAPileAndTheAccountsAddUp)
{
    // 60 is worth 6 objects. 4 fill the cells and the other 2 are ghosts.
    const auto pile = SpawnPile("VaultCollectibleStack", 60);
    ASSERT_EQ(pile->Items().size(), 4u);

    const auto gatherer = SpawnGatherer(pile->GetLocalPosition(1), 1.5f);
    RunSeconds(2);
    // The ghosts refill the slot as it empties, so the gatherer gets 3 times 10 from slot 1 while
    // the other three objects stay.
    EXPECT_EQ(gatherer->purse->Get(coins), 30) << "one object and both ghosts";
    EXPECT_EQ(account->Get(coins), 30);
    EXPECT_EQ(pile->FindFirstAvailableIndex(), 1);

    gatherer->GetComponent<SphereCollider>()->SetRadius(20);
    // The gain fills the free slot again. All 4 objects are now in reach, which lifts the purse
    // from 30 to 70.
    account->Gain(coins, 10, {0, 5, 0});
    RunSeconds(3);
    EXPECT_EQ(gatherer->purse->Get(coins), 70);
    EXPECT_EQ(account->Get(coins), 0);
    EXPECT_TRUE(pile->Items().empty());
}

TEST_F(Piles, GhostsNeitherChangeCurrencyNorOutliveTheirMoney)
{
    const auto pile = SpawnPile("VaultCollectibleStack", 40);
    // The pile is full, so this 10 becomes a ghost, and the spending below has to remove it again.
    // If it stayed, the gatherer would get 20 coins from slot 0 instead of 10.
    account->Gain(coins, 10);
    account->Spend(coins, 10);
    // Money of another currency must not come out of the pile as coins.
    account->Gain(Vault::HardCurrency(), 30);
    RunSeconds(1);
    EXPECT_EQ(pile->Items().size(), 4u);

    const auto gatherer = SpawnGatherer(pile->GetLocalPosition(0));
    RunSeconds(2);
    EXPECT_EQ(gatherer->purse->Get(coins), 10);
    EXPECT_EQ(account->Get(coins), 30);
}

TEST_F(Piles, ACoinWhoseCollecterVanishesInMidFlightIsNotLostToThePile)
{
    const auto pile = SpawnPile("VaultCollectibleStack", 20);
    const auto gatherer = SpawnGatherer(pile->GetLocalPosition(0));
    // Long enough for the coin to leave the pile, too short for it to arrive.
    RunSeconds(0.2f);
    Destroy(gatherer->GetSceneObject());
    RunSeconds(2);
    EXPECT_EQ(account->Get(coins), 20);

    account->Spend(coins, 10);
    ASSERT_EQ(pile->Items().size(), 1u);
    // The slot that is left must hold a living object, not a reference to the coin that was in
    // flight.
    EXPECT_TRUE(pile->Items().front());
}

TEST_F(Piles, FollowTheirAccountWithFractionsCarriedAndGhostsSpentFirst)
{
    struct Step {
        float change;
        std::size_t objects;
    };
    for (const char* kind : {"VaultVisualStack", "VaultCollectibleStack"}) {
        const auto pile = SpawnPile(kind, 25);
        // Linking the same account again must not double the objects or the reactions to a change.
        pile->Link(account);
        RunFrames(2);
        // The 5 left over from the first 25 is not carried: 7 more still shows 2 objects. Then 7 +
        // 8 = 15 adds the third and carries 5. The 30 adds one visible object and 2 ghosts; losing
        // 20 uses up the ghosts, and losing 10 more takes an object away.
        for (const auto [change, objects] : {Step{7, 2}, {8, 3}, {30, 4}, {-20, 4}, {-10, 3}, {10, 4}}) {
            if (change > 0)
                account->Gain(coins, change);
            else
                account->Spend(coins, -change);
            RunSeconds(0.6f);
            ASSERT_EQ(pile->Items().size(), objects) << kind << " after " << change;
            EXPECT_EQ(pile->GetTransform().ChildCount(), static_cast<int>(objects));
        }
        // This is the centre of slot 3 with items of 3 by 0.5 by 1: x is 3 * 3 + 1.5 = 10.5.
        EXPECT_THAT(pile->GetLastExistingPosition(), IsNear(Vec3(10.5f, 0.25f, 0.5f)));
        EXPECT_EQ(pile->Items().back()->Name(), "Coins_3");

        pile->Unlink();
        // An unlinked pile has removed its objects and must not react to its former account.
        account->Gain(coins, 50);
        RunFrames();
        EXPECT_EQ(pile->GetTransform().ChildCount(), 0);
    }
}

TEST_F(Piles, APackedLayoutFillsByLayerOrByColumn)
{
    struct Case {
        const char* priority;
        int index;
        Vec3 cell;
    };
    // These indices show a default of 5 by 10 by 5 cells. Surface fills x, then z, then y, so
    // index 25 starts the second layer. Height fills y, then x, then z, so index 10 starts the
    // next column and 50 the next row.
    for (const auto& [priority, index, cell] : {Case{"Surface", 4, {4, 0, 0}},
                                                {"Surface", 5, {0, 0, 1}},
                                                {"Surface", 25, {0, 1, 0}},
                                                {"Height", 1, {0, 1, 0}},
                                                {"Height", 10, {1, 0, 0}},
                                                {"Height", 50, {0, 0, 1}}}) {
        const auto grid = Spawn(fmt::format(
            R"({{"components": {{"PackedStackSettings": {{"_itemBoundSize": 1, "_stackingPriority": "{}"}}}}}})",
            priority));
        // The item size is 1, so the centre of a cell lies half a unit past its corner on each
        // axis.
        EXPECT_THAT(grid->GetComponent<StackSettings>()->GetLocalPosition(index), IsNear(cell + 0.5f));
    }
}

TEST_F(Piles, AMessySquareKeepsItsPlacesApartAndInside)
{
    const auto layout = Spawn(R"({"components": {"MessyStackSettings": {"_squareBound": [2, 3], "_minDistance": 0.4,
        "_max": 8}}})")
                            ->GetComponent<StackSettings>();
    // The first two random numbers, scaled by the 2 by 3 square, give the first place: x is about
    // 0.0001 and z about 0.047.
    EXPECT_THAT(layout->GetLocalPosition(0), IsNear(Vec3(0, 0, 3 * 0.0157474f)));
    for (int i = 1; i < layout->Max(); ++i) {
        const Vec3 place = layout->GetLocalPosition(i);
        // Clamping leaves a point unchanged exactly when it lies inside the bounds.
        EXPECT_EQ(place, glm::clamp(place, Vec3(0), Vec3(2, 0, 3)));
        for (int earlier = 0; earlier < i; ++earlier)
            EXPECT_GE(glm::distance(place, layout->GetLocalPosition(earlier)), 0.4f);
    }
}

TEST_F(Piles, ACarriedPileLeansBackAndStraightensAtRest)
{
    // 110 makes 11 objects in a single column, and the top one is furthest from the base.
    const auto pile = SpawnPile("VaultVisualStack", 110, "[1, 11, 1]");
    pile->AddComponent<DynamicStackModifier>();
    const Transform& top = pile->Items().back()->GetTransform();
    const Vec3 rest = top.LocalPosition();

    for (int frame = 0; frame < 90; ++frame) {
        pile->GetTransform().SetPosition(pile->GetTransform().Position() + Vec3(0.05f, 0, 0));
        RunFrames();
    }
    // The local position trails 0.2 behind the direction of travel.
    EXPECT_THAT(top.LocalPosition(), IsNear(rest - Vec3(0.2f, 0, 0)));
    RunSeconds(1.5f);
    EXPECT_THAT(top.LocalPosition(), IsNear(rest));
}

TEST_F(Piles, ATransferGoesInStepsHoldsTheSwayAndMovesEvenLessThanAUnit)
{
    const auto pile = SpawnPile("VaultVisualStack", 0);
    const auto sway = pile->AddComponent<DynamicStackModifier>();
    const auto source = std::make_shared<Account>("source");
    source->Store(coins, 100);

    VaultUtilities::AddProgressivelyToStack(source, account, pile, coins, {}, 10, 3, 1);
    // The first of three steps is made within the call itself, so a third of the 10 has arrived
    // before any frame runs.
    EXPECT_NEAR(account->Get(coins), 10.0f / 3, 1e-4f);
    // The sway is held until the transfer is over, which it is after 1.2 seconds.
    EXPECT_TRUE(sway->StopRefresh);
    RunSeconds(1.2f);
    EXPECT_FALSE(sway->StopRefresh);

    // Three steps of this would be less than a unit each, so the 2 moves at once: 10 + 2 = 12,
    // leaving 88 of 100.
    VaultUtilities::AddProgressivelyToStack(source, account, pile, coins, {}, 2, 3, 1);
    EXPECT_NEAR(account->Get(coins), 12, 1e-4f);
    EXPECT_NEAR(source->Get(coins), 88, 1e-4f);
}

TEST_F(Piles, TheSpawnerThrowsCoinsMakesCubesAndRefusesStrangers)
{
    const auto gatherer = SpawnGatherer({});
    Ref<CurrencyCollectible> landed;
    // The callback writes to a local variable, which has to outlive the jump. The coin starts at
    // the gatherer's own position, so it could be picked up there at once if that were allowed in
    // flight.
    spawner->CurrencyJumpIntoCollectible(coins, 3, {}, {5, 0, 0}, 0.5f, [&](auto& coin) { landed = coin; });
    int jumps = 0;
    spawner->CurrencyJumpAnimation(coins, {}, {5, 0, 0}, 0.5f, [&] { ++jumps; });
    // A copy of the currency is unknown to the Vault, so its callback must not run; it would push
    // the count to 11.
    spawner->CurrencyJumpAnimation(Instantiate(coins), {}, {}, 0.5f, [&] { jumps += 10; });
    RunSeconds(2);
    EXPECT_EQ(gatherer->picks, 0) << "it cannot be picked up in the air";
    EXPECT_THAT(landed->GetTransform().Position(), IsNear(Vec3(5, 0, 0)));
    EXPECT_EQ(jumps, 1);
    // The landed coin is the one thing left to draw, so the object of the plain animation is gone.
    EXPECT_EQ(FindComponents<MeshRenderer>().size(), 1u);

    // Without a prefab the spawner falls back to a cube in the colour of the currency.
    coins->Prefab = {};
    const auto cube = spawner->CreateCurrencyPrefab(coins, {})->GetComponent<MeshRenderer>();
    EXPECT_EQ(cube->GetMesh(), Mesh::Cube());
    EXPECT_EQ(cube->GetPropertyBlock().TryGetColor(ColorProperty::Color), coins->Color);
}

TEST(VaultDemo, ItsButtonsGrowAndShrinkItsPileAndLeaveThePlayersVaultAsItWas)
{
    const std::filesystem::path vaultFile = Application::PersistentDataPath() / "vault.save";
    const std::string players = R"({"accounts": [{"Id": "mainAccount", "Currencies": [200, 10]}]})";
    // The player's file has to be there before the scene starts, so that the demo could change it.
    Files::Write(vaultFile, players);
    ASSERT_TRUE(FrameLoop::Start("Scenes/VaultDemo"));
    RunSeconds(0.5f);
    const auto demo = FindComponent<VaultDemo>();
    for (const char* button : {"Gain", "Gain", "Spend"}) {
        Tap(*SceneObject::Find(button));
        RunSeconds(1);
    }
    EXPECT_EQ(demo->account1->Get(demo->currency), 10);
    EXPECT_EQ(demo->stack->Items().size(), 10u);
    EXPECT_FALSE(Vault::TryGetAccount("vault1"));
    // Pending changes are written at shutdown, so the file is compared after it and not before.
    FrameLoop::Shutdown();
    EXPECT_EQ(Files::Read(vaultFile), players);
}

} // namespace
} // namespace PlinkardTools::Vault

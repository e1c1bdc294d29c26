/*
 * Checks the event bus, occurrences with lasting and one-shot listeners, and the object pool. A
 * purse adds up the amounts it receives, so a single total shows how many times each listener ran.
 * The pool tests follow one object through return, reuse and delayed return.
 */
#include "PlinkardTools/Core/DesignPatterns/EventBus.h"
#include "PlinkardTools/Core/DesignPatterns/ObjectPooler.h"
#include "PlinkardTools/Core/Occurrence.h"
#include "support/Test.h"

using namespace PlinkardTools::Core::DesignPatterns;

namespace {

struct CoinsGained final : EventBus::EventBusAction<int> {};

struct Purse : Owner {
    void Add(int amount) { coins += amount; }

    int coins = 0;
};

TEST(EventBus, HasOneChannelOfEachClass)
{
    Purse purse;
    EventBus::Get<CoinsGained>().AddListener(&purse, &Purse::Add);
    // Added twice, the listener runs twice: 10 gives 20. One removal leaves one, and the later 1
    // makes 21.
    EventBus::Get<CoinsGained>().AddListener(&purse, &Purse::Add);
    EventBus::Get<CoinsGained>().Invoke(10);
    EventBus::Get<CoinsGained>().RemoveListener(&purse, &Purse::Add);

    ExpectLog("EventBusAction already registered for type");
    // Binding again logs an error but yields the channel already there, with its listener.
    EventBus::Hub().Bind<CoinsGained>().Invoke(1);
    EXPECT_EQ(purse.coins, 21);
}

TEST(Occurrence, AOneShotAddedDuringATriggerWaitsForTheNext)
{
    Purse purse;
    Occurrence<int> payday;
    payday.action.Add(&purse, &Purse::Add);
    // The purse joins the one-shot list during the first trigger and is called by the second only:
    // 111 from the lasting listener plus 10 makes 121.
    payday.next.Add(&purse, [&] { payday.next.Add(&purse, &Purse::Add); });
    for (const int amount : {1, 10, 100})
        payday.Trigger(amount);
    EXPECT_EQ(purse.coins, 121);
    EXPECT_EQ(payday.Count(), 3);
}

TEST(ObjectPooler, ReusesWhatComesBackAndForgetsItsDelayedReturn)
{
    const auto original = SceneObject::Create("Coin");
    const auto coin = ObjectPooler::Instantiate(original);
    ObjectPooler::Destroy(coin, 0.5f);
    // Returns the coin at once while its delayed return is still pending. That one must be
    // dropped, or it would take the coin from its next user.
    ObjectPooler::Destroy(coin->GetTransform());
    EXPECT_EQ(coin->Path(), "PoolParty (Singleton)/Coin/Coin");
    EXPECT_FALSE(coin->IsActiveSelf());

    EXPECT_EQ(ObjectPooler::Instantiate(Ref(original->GetTransform()), Vec3(1, 2, 3), Quat()), &coin->GetTransform());
    RunSeconds(1);
    EXPECT_TRUE(coin->IsActiveInHierarchy());
    EXPECT_THAT(coin->GetTransform().Position(), IsNear(Vec3(1, 2, 3)));

    ObjectPooler::Destroy(coin, 0.5f);
    RunSeconds(1);
    EXPECT_FALSE(coin->IsActiveSelf());
}

TEST(ObjectPooler, ReportsAStrangerAndDestroysIt)
{
    // Not created through the pooler, so there is no pool to return it to.
    const auto stranger = SceneObject::Create("Gem");
    ExpectLog("Gem (SceneObject) prefab not found, destroying");
    ObjectPooler::Destroy(stranger);
    RunFrames();
    ExpectLog("The object you want to destroy is null");
    ObjectPooler::Destroy(stranger);
}

} // namespace

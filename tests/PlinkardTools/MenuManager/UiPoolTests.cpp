/*
 * Checks the order in which UiPool hands out its instances and which objects it agrees to take
 * back.
 */
#include "PlinkardTools/MenuManager/Utils/UiPool.h"
#include "support/Test.h"

using PlinkardTools::Menus::Utils::UiPool;

TEST(UiPool, HandsOutTheOldestIdleInstanceAndTakesBackOnlyItsOwn)
{
    WriteContent("Coin.template.json", R"({"components": {"RectTransform": {}}})");
    const auto coin = Resources::Load<SceneObject>("Coin");
    const auto pool = Spawn<UiPool>();
    const auto stranger = SceneObject::Create("Coin");

    const auto first = pool->Create(coin, stranger->GetTransform());
    // A prewarm to 2 counts the instance already in use, so it adds just |1. Once |0 comes back
    // the idle order is |1, |0, and the third request below has to make |2.
    pool->PrewarmPool(coin, 2);
    EXPECT_FALSE(pool->Remove(stranger));
    pool->RemoveIn(first, 0.1f);
    RunSeconds(0.2f);
    EXPECT_FALSE(first->IsActiveSelf());
    EXPECT_EQ(first->GetTransform().Parent()->Name(), "Pool Coin");

    for (const char* name : {"Coin |1", "Coin |0", "Coin |2"}) {
        const auto instance = pool->Create(coin);
        EXPECT_EQ(instance->Name(), name);
        EXPECT_TRUE(instance->IsActiveSelf());
        EXPECT_EQ(instance->GetTransform().Parent()->Children().back(), &instance->GetTransform());
    }
}

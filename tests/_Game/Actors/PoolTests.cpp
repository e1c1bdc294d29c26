/*
 * Exercises a pool of instances and the list that a component type keeps of its enabled instances.
 * What is handed out, freed and handed out again shows the order of reuse. A type needs only to
 * derive from Collection of itself to be pooled and listed.
 */
#include "_Game/Actors/Pools/Cluster.h"
#include "_Game/Actors/Pools/Collection.h"
#include "support/Test.h"

using testing::ElementsAre;

namespace {

struct Pebble final : Collection<Pebble> {};

TEST(Cluster, ReusesTheOldestFreeInstanceAndNeverRepeatsAName)
{
    Cluster<Pebble> cluster(Spawn<Pebble>(), SceneObject::Create("Pool")->GetTransform());
    const auto first = cluster.Get();
    const auto second = cluster.Get();
    EXPECT_TRUE(cluster.Recycle(second));
    EXPECT_FALSE(cluster.Recycle(second));
    // An index below zero frees nothing; index 0 frees the first instance, which queues behind the
    // second.
    cluster.Destroy(-1);
    cluster.Destroy(0);
    EXPECT_FALSE(first->IsActiveAndEnabled());
    EXPECT_EQ(cluster.Get(), second);
    EXPECT_EQ(cluster.Get(), first);

    // Destroyed behind the pool's back, so Clear has to cope with an instance that is already
    // gone.
    Destroy(first->GetSceneObject());
    RunFrames();
    cluster.Clear();
    EXPECT_EQ(cluster.Count(), 0);
    EXPECT_EQ(cluster.Get()->Path(), "Pool/Pebble (1)");
    EXPECT_EQ(cluster.Get()->Path(), "Pool/Pebble (2)");
}

TEST(Cluster, NeedsAParentButNoTemplate)
{
    EXPECT_EQ(Cluster<Pebble>({}, SceneObject::Create("Pool")->GetTransform()).Get()->Name(), "EmptyObject (0)");
    ExpectLog("Parent is null.");
    EXPECT_FALSE(Cluster<Pebble>().Get());
}

TEST(Collection, HoldsTheEnabledInstancesInTheOrderTheyWereEnabled)
{
    const auto first = Spawn<Pebble>();
    const auto second = Spawn<Pebble>();
    // Enabling again moves an instance to the end.
    first->SetEnabled(false);
    first->SetEnabled(true);
    EXPECT_THAT(Pebble::Instances(), ElementsAre(second, first));
    Destroy(second);
    RunFrames();
    EXPECT_THAT(Pebble::Instances(), ElementsAre(first));
}

} // namespace

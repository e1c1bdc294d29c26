/*
 * Lends out clones of an original and takes them back for reuse. Each original has a pool, whose
 * objects are either free, inactive under the pool's parent, or recorded as in use. `Lend` moves
 * one from free to in use and `Shelve` puts it back, while `PoolOf` clears entries whose objects
 * have been destroyed. The pools are file-wide state outside the component, which supplies the
 * root transform and runs the delayed returns.
 */
#include "PlinkardTools/Core/DesignPatterns/ObjectPooler.h"

#include "Engine/Engine.h"
#include "PlinkardTools/Core/Helpers/Delayer.h"

#include <deque>

namespace PlinkardTools::Core::DesignPatterns {

namespace {

struct Loan {
    Ref<SceneObject> object;
    // The pending delayed return, if any. It is stopped when the object comes back early, or it
    // would take the object from its next borrower.
    RoutineHandle delayedReturn;
};

struct Pool {
    Ref<SceneObject> original;
    Ref<Transform> parent;
    std::deque<Ref<SceneObject>> free;
    std::vector<Loan> inUse;
};

// A deque, so that a pool stays where it is while the hooks of its objects create others.
std::deque<Pool> pools;

// The parent is made on demand, and again if it was destroyed.
Ref<Transform> ParentOf(Pool& pool)
{
    if (!pool.parent) {
        const Ref<Transform> pooler = ObjectPooler::Instance()->GetTransform();
        pool.parent = SceneObject::Create(pool.original ? pool.original->Name() : "Pool", pooler)->GetTransform();
    }
    return pool.parent;
}

Pool& PoolOf(Ref<SceneObject> original)
{
    const auto found = std::ranges::find(pools, original, &Pool::original);
    Pool& pool = found != pools.end() ? *found : pools.emplace_back(Pool{original});
    // Forgets those that have gone with their scenes.
    std::erase_if(pool.free, [](Ref<SceneObject> object) { return !object; });
    std::erase_if(pool.inUse, [](const Loan& loan) { return !loan.object; });
    return pool;
}

// The loan pointer is good only until `inUse` changes, as that is a vector.
std::pair<Pool*, Loan*> FindLoan(Ref<SceneObject> object)
{
    for (Pool& pool : pools) {
        if (const auto loan = std::ranges::find(pool.inUse, object, &Loan::object); loan != pool.inUse.end())
            return {&pool, &*loan};
    }
    return {};
}

void Shelve(Pool& pool, Ref<SceneObject> object)
{
    object->SetActive(false);
    object->GetTransform().SetParent(ParentOf(pool), Keep::Local);
    pool.free.push_back(object);
}

/// Inactive and with no hook run yet, so that it can be placed first.
Ref<SceneObject> NewCopy(Pool& pool)
{
    Transform& parent = *ParentOf(pool);
    SceneObject& copy = Cloning::CloneDormant(*pool.original, parent.GetSceneObject().GetScene(), &parent);
    copy.SetActiveDormant(false);
    copy.Wake();
    return copy;
}

/// Still inactive.
Ref<SceneObject> Lend(Ref<SceneObject> original, Ref<Transform> parent)
{
    Pool& pool = PoolOf(original);
    if (pool.free.empty())
        pool.free.push_back(NewCopy(pool));
    // Taken from the front while returns join the back, so the object that has rested longest goes
    // out first.
    const Ref<SceneObject> object = pool.free.front();
    pool.free.pop_front();
    pool.inUse.push_back({object});

    // An earlier borrower may have moved it, so the pose is taken from the original again. Other
    // state isn't reset here.
    const Transform& model = original->GetTransform();
    object->GetTransform().SetParent(parent, Keep::Local);
    object->GetTransform().SetLocalPose(model.LocalPosition(), model.LocalRotation(), model.LocalScale());
    return object;
}

} // namespace

REGISTER_TYPE(ObjectPooler);

Ref<ObjectPooler> ObjectPooler::Instance()
{
    if (!_instance) {
        _instance = FindComponent<ObjectPooler>();
        if (!_instance)
            _instance = SceneObject::Create("PoolParty (Singleton)")->AddComponent<ObjectPooler>();
        _instance->GetSceneObject().KeepAcrossLoads();
    }
    return _instance;
}

Ref<SceneObject> ObjectPooler::Instantiate(Ref<SceneObject> original, Ref<Transform> parent)
{
    const Ref<SceneObject> object = Lend(original, parent);
    // Switched on last, so that its hooks find it placed and already on loan.
    object->SetActive(true);
    return object;
}

Ref<SceneObject> ObjectPooler::Instantiate(Ref<SceneObject> original, Vec3 position, Quat rotation,
                                           Ref<Transform> parent)
{
    const Ref<SceneObject> object = Lend(original, parent);
    object->GetTransform().SetPosition(position);
    object->GetTransform().SetRotation(rotation);
    object->SetActive(true);
    return object;
}

bool ObjectPooler::IsLent(Ref<SceneObject> obj)
{
    return obj && FindLoan(obj).first;
}

void ObjectPooler::Destroy(Ref<SceneObject> obj)
{
    if (!obj) {
        Log::Error("The object you want to destroy is null");
        return;
    }
    const auto [pool, loan] = FindLoan(obj);
    // An object that is already shelved ends up here too; `PoolOf` later drops its dead entry.
    if (!pool) {
        Log::Error("{} ({}) prefab not found, destroying", obj->Name(), obj->GetType().name);
        ::Destroy(obj);
        return;
    }
    // Must precede the erase, which leaves `loan` dangling.
    loan->delayedReturn.Stop();
    std::erase_if(pool->inUse, [obj](const Loan& other) { return other.object == obj; });
    Shelve(*pool, obj);
}

void ObjectPooler::Destroy(Ref<Component> comp)
{
    Destroy(comp ? Ref(comp->GetSceneObject()) : Ref<SceneObject>());
}

void ObjectPooler::Destroy(Ref<SceneObject> obj, float delay)
{
    const RoutineHandle routine = Helpers::Delayer::Delay(*Instance(), delay, [obj] {
        if (obj)
            Destroy(obj);
    });
    // The latest delay wins: a call with 5 seconds and then at once one with 2 returns the object
    // after 2.
    if (Loan* loan = FindLoan(obj).second)
        std::exchange(loan->delayedReturn, routine).Stop();
}

void ObjectPooler::SetPoolSize(Ref<SceneObject> original, int size)
{
    Pool& pool = PoolOf(original);
    // Lent objects count too: a size of 5 with 2 lent and 1 free adds 2. A smaller size removes
    // nothing.
    while (std::ssize(pool.free) + std::ssize(pool.inUse) < size)
        pool.free.push_back(NewCopy(pool));
}

void ObjectPooler::ReleasePoolObjects(Ref<SceneObject> original)
{
    const Pool& pool = PoolOf(original);
    while (!pool.inUse.empty())
        Destroy(pool.inUse.front().object);
}

void ObjectPooler::ReleaseAllPoolsObjects()
{
    // By index, since hooks run by a return may add a pool, and that invalidates a deque's
    // iterators.
    for (std::size_t i = 0; i < pools.size(); ++i)
        ReleasePoolObjects(pools[i].original);
}

} // namespace PlinkardTools::Core::DesignPatterns

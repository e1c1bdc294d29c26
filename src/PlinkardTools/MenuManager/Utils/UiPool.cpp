/*
 * Reuses UI objects instead of instantiating them each time, with one pool for each prefab and a
 * holder object for its idle instances. Create moves an instance to the pool's Alive list and
 * activates it; Remove deactivates it, returns it to the holder and queues it in Destroyed. An
 * instance's name carries its pool's name, which lets it be removed without its prefab, so it must
 * not be renamed.
 */
#include "PlinkardTools/MenuManager/Utils/UiPool.h"

#include "Engine/Engine.h"
#include "Engine/UI/RectTransform.h"

namespace PlinkardTools::Menus::Utils {

REGISTER_TYPE(UiPool);

void UiPool::PrewarmPoolData::Describe(TypeBuilder<PrewarmPoolData>& type)
{
    type.Field("Prefab", &PrewarmPoolData::Prefab).With(Required{});
    type.Field("Count", &PrewarmPoolData::Count).With(Ranges::Count);
}

Ref<SceneObject> UiPool::Create(Ref<SceneObject> prefab, Ref<Transform> parent)
{
    PoolData& pool = PoolFor(prefab);
    // The pool used last becomes the last sibling, which UI draws over the earlier ones.
    pool.Parent->SetAsLastSibling();
    if (!parent)
        parent = pool.Parent;

    // Idle instances may have been destroyed elsewhere; they are dropped before the front one is
    // taken.
    std::erase_if(pool.Destroyed, [](Ref<SceneObject> idle) { return !idle; });
    Ref<SceneObject> instance;
    if (pool.CanRecycle()) {
        // Taken from the front and returned at the back, so the one idle for longest is reused
        // first.
        instance = pool.Destroyed.front();
        pool.Destroyed.erase(pool.Destroyed.begin());
        instance->GetTransform().SetParent(parent, Keep::Local);
        instance->GetTransform().SetAsLastSibling();
    } else {
        instance = pool.MakeInstance(parent);
    }
    pool.Alive.push_back(instance);
    instance->SetActive(true);
    return instance;
}

Ref<SceneObject> UiPool::Create(Ref<SceneObject> prefab, Vec3 position, Quat rotation)
{
    const Ref<SceneObject> instance = Create(prefab);
    instance->GetTransform().SetPosition(position);
    instance->GetTransform().SetRotation(rotation);
    return instance;
}

bool UiPool::Remove(Ref<SceneObject> instance, Ref<SceneObject> prefab)
{
    // Checked first, because PoolFor would create a pool for an unknown prefab.
    if (!instance || !PoolExists(prefab))
        return false;
    PoolData& pool = PoolFor(prefab);
    std::erase(pool.Alive, instance);
    if (instance->GetTransform().Parent() != pool.Parent)
        instance->GetTransform().SetParent(pool.Parent, Keep::Local);
    instance->SetActive(false);
    pool.Destroyed.push_back(instance);
    return true;
}

bool UiPool::Remove(Ref<SceneObject> instance)
{
    if (!instance)
        return false;
    // An instance named "Coin |3" leads to the pool named "Coin"; the first pool with that name is
    // used.
    const auto pool = std::ranges::find(_pools, GetPrefabName(instance->Name()), &PoolData::Name);
    return pool != _pools.end() && Remove(instance, pool->Prefab);
}

void UiPool::RemoveIn(Ref<SceneObject> instance, float seconds)
{
    StartRoutine(RemoveAfter(instance, seconds));
}

Routine UiPool::RemoveAfter(Ref<SceneObject> instance, float seconds)
{
    co_await Seconds{seconds};
    // An instance destroyed during the wait is null by now, and Remove just returns false.
    Remove(instance);
}

void UiPool::PrewarmPool(Ref<SceneObject> prefab, int count)
{
    PoolData& pool = PoolFor(prefab);
    // The count is a level to reach, not a number to add: repeating the call at once makes no
    // more.
    while (pool.NextIndex() < count) {
        const Ref<SceneObject> instance = pool.MakeInstance(pool.Parent);
        instance->SetActive(false);
        pool.Destroyed.push_back(instance);
    }
}

bool UiPool::PoolExists(Ref<SceneObject> prefab) const
{
    return std::ranges::find(_pools, prefab, &PoolData::Prefab) != _pools.end();
}

std::string_view UiPool::GetPrefabName(std::string_view instanceName)
{
    const std::size_t mark = instanceName.find(" |");
    return mark == std::string_view::npos ? std::string_view() : instanceName.substr(0, mark);
}

UiPool::PoolData& UiPool::PoolFor(Ref<SceneObject> prefab)
{
    if (const auto found = std::ranges::find(_pools, prefab, &PoolData::Prefab); found != _pools.end())
        return *found;

    std::string name = prefab->Name();
    // Bars are taken out of the name so that the first " |" in an instance's name is the one
    // MakeInstance put there.
    std::ranges::replace(name, '|', ' ');
    const Ref<SceneObject> object = SceneObject::Create<RectTransform>("Pool " + name, GetTransform());
    RectTransform& holder = *object->GetComponent<RectTransform>();
    // With no size and a neutral pose, the holder adds no offset, turn or scale of its own to its
    // instances.
    holder.SetAnchors(Vec2(0), Vec2(0));
    holder.SetSizeDelta(Vec2(0));
    holder.SetLocalPose(Vec3(0), Quat(), Vec3(1));
    return _pools.emplace_back(PoolData{.Name = name, .Prefab = prefab, .Parent = holder});
}

Ref<SceneObject> UiPool::PoolData::MakeInstance(Ref<Transform> parent) const
{
    const Ref<SceneObject> instance = Instantiate(Prefab, parent);
    instance->SetName(fmt::format("{} |{}", Name, NextIndex()));
    return instance;
}

} // namespace PlinkardTools::Menus::Utils

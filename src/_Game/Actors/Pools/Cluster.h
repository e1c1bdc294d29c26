#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/UI/RectTransform.h"

#include <algorithm>

/// A pool of components, each on a scene object of its own under one parent. It only grows, so once it has met its
/// peak, taking and giving back allocate nothing. An instance comes back as it was left: the taker sets it up again.
template <class T>
class Cluster {
public:
    /// For a member that is assigned in its owner's `OnCreate`.
    Cluster() = default;
    /// With no template, an instance is a bare `T` on an empty object.
    Cluster(Ref<T> original, Ref<Transform> parent) : _template(original), _parent(parent) {}

    /// Activates the instance that has been free the longest, or a new one. With no parent, an error and nothing.
    Ref<T> Get();
    /// The same, placed after its siblings: for a layout, where a reused instance would keep its old place.
    Ref<T> Append();

    /// Named "Zombie (2)" after the template and the number created before it, so that no two share a name.
    /// The cluster holds only those that `Get` made.
    Ref<T> CreateNewInstance();

    /// For the instances yet to be created.
    void SetTemplate(Ref<T> original) { _template = original; }

    /// Deactivates a live instance and keeps it for later. False, and harmless, for any other.
    bool Recycle(Ref<T> instance);
    /// Recycles the live instance at that index, if there is one.
    void Destroy(int index);
    /// Recycles them all.
    void Clear();

    /// The live instances, in the order they were handed out. Copy it before a loop that takes or recycles.
    const std::vector<Ref<T>>& Instances() const { return _instances; }
    int Count() const { return static_cast<int>(_instances.size()); }
    bool Contains(Ref<T> instance) const { return std::ranges::find(_instances, instance) != _instances.end(); }
    /// Nothing for an index out of range.
    Ref<T> TryGet(int index) const { return index >= 0 && index < Count() ? _instances[index] : Ref<T>(); }

private:
    Ref<T> TakeFree();

    std::vector<Ref<T>> _instances;
    /// The oldest first. Not a deque, which allocates as its contents move along.
    std::vector<Ref<T>> _pool;
    Ref<T> _template;
    Ref<Transform> _parent;
    int _createdCount = 0;
};

template <class T>
Ref<T> Cluster<T>::Get()
{
    if (!_parent) {
        Log::Error("Parent is null.");
        return {};
    }
    Ref<T> instance = TakeFree();
    if (!instance)
        instance = CreateNewInstance();
    instance->GetSceneObject().SetActive(true);
    instance->GetTransform().SetParent(_parent);
    _instances.push_back(instance);
    return instance;
}

template <class T>
Ref<T> Cluster<T>::Append()
{
    const Ref<T> instance = Get();
    if (instance)
        instance->GetTransform().SetAsLastSibling();
    return instance;
}

template <class T>
Ref<T> Cluster<T>::CreateNewInstance()
{
    const int number = _createdCount++;
    if (!_template) {
        const std::string name = fmt::format("EmptyObject ({})", number);
        if constexpr (requires(T & part) { part.GetRectTransform(); })
            return SceneObject::Create<RectTransform>(name, _parent)->template AddComponent<T>();
        else
            return SceneObject::Create(name, _parent)->template AddComponent<T>();
    }
    const Ref<T> instance = Instantiate(_template, _parent);
    instance->GetSceneObject().SetName(fmt::format("{} ({})", _template->Name(), number));
    return instance;
}

template <class T>
bool Cluster<T>::Recycle(Ref<T> instance)
{
    if (std::erase(_instances, instance) == 0)
        return false;
    // One that went with its scene is simply dropped.
    if (instance) {
        instance->GetSceneObject().SetActive(false);
        _pool.push_back(instance);
    }
    return true;
}

template <class T>
void Cluster<T>::Destroy(int index)
{
    Recycle(TryGet(index));
}

template <class T>
void Cluster<T>::Clear()
{
    // One at a time, since a disable hook may recycle others.
    while (!_instances.empty())
        Recycle(_instances.front());
}

template <class T>
Ref<T> Cluster<T>::TakeFree()
{
    const auto oldest = std::ranges::find_if(_pool, [](Ref<T> free) { return static_cast<bool>(free); });
    if (oldest == _pool.end())
        return {};
    const Ref<T> instance = *oldest;
    _pool.erase(_pool.begin(), oldest + 1);
    return instance;
}

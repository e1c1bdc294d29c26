#pragma once

#include "Engine/Reflection/TypeBuilder.h"

class Component;
class SceneObject;

/// Whether a search also enters scene objects that are switched off. The object that it starts from always counts.
enum class Inactive { Skip, Include };

namespace ComponentSearch {

enum class Reach { Own, Children, Parents };

using Found = std::function<void(Component&)>;

Component* First(const SceneObject& start, Reach reach, Inactive inactive, ClassFilter filter);
void All(const SceneObject& start, Reach reach, Inactive inactive, ClassFilter filter, const Found& found);
void AllLoaded(Inactive inactive, ClassFilter filter, const Found& found);
Component& Add(SceneObject& object, const Type& type);

} // namespace ComponentSearch

/// The searches that a scene object and its components both offer. Each finds subclasses too, starts with the
/// object itself and goes depth first.
template <class Self>
class ComponentLookups {
public:
    template <class T>
    Ref<T> GetComponent() const
    {
        return First<T>(Reach::Own, Inactive::Include);
    }

    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const
    {
        return First<T>(Reach::Children, inactive);
    }

    template <class T>
    Ref<T> GetComponentInParent() const
    {
        return First<T>(Reach::Parents, Inactive::Include);
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const
    {
        return All<T>(Reach::Own, Inactive::Include);
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const
    {
        return All<T>(Reach::Children, inactive);
    }

    /// Adds it, after those that it requires. On an active object it is created and enabled inside this call.
    template <class T>
    Ref<T> AddComponent()
    {
        return static_cast<T&>(ComponentSearch::Add(Start(), TypeOf<T>()));
    }

    template <class T>
    Ref<T> GetOrAddComponent()
    {
        const Ref<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }

private:
    using Reach = ComponentSearch::Reach;

    SceneObject& Start() const { return static_cast<const Self*>(this)->GetSceneObject(); }

    template <class T>
    Ref<T> First(Reach reach, Inactive inactive) const
    {
        return static_cast<T*>(ComponentSearch::First(Start(), reach, inactive, ClassFilter::Of<T>()));
    }

    template <class T>
    std::vector<Ref<T>> All(Reach reach, Inactive inactive) const
    {
        std::vector<Ref<T>> all;
        ComponentSearch::All(Start(), reach, inactive, ClassFilter::Of<T>(),
                             [&](Component& component) { all.emplace_back(static_cast<T&>(component)); });
        return all;
    }
};

/// Every `T` in the loaded scenes. Walks them all, so not for every frame.
template <class T>
std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip)
{
    std::vector<Ref<T>> all;
    ComponentSearch::AllLoaded(inactive, ClassFilter::Of<T>(),
                               [&](Component& component) { all.emplace_back(static_cast<T&>(component)); });
    return all;
}

template <class T>
Ref<T> FindComponent(Inactive inactive = Inactive::Skip)
{
    const auto all = FindComponents<T>(inactive);
    return all.empty() ? Ref<T>() : all.front();
}

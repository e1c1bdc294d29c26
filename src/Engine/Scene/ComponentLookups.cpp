/*
 * Searches scene object trees for components that pass a class filter. `First` and `All` share
 * `Walk` and differ in what their visitor returns: true ends the search, false carries it on.
 * `AllLoaded` runs `All` from the roots of the loaded scenes.
 */
#include "Engine/Scene/ComponentLookups.h"

#include "Engine/Scene/Scenes.h"

namespace ComponentSearch {
namespace {

/// Stops, and returns true, as soon as `visit` does.
template <class Visit>
bool Walk(const SceneObject& object, Reach reach, Inactive inactive, ClassFilter filter, const Visit& visit)
{
    for (const auto& component : object.Components()) {
        if (filter.Matches(*component) && visit(*component))
            return true;
    }

    const Transform& transform = object.GetTransform();
    // Climbs to the root without testing whether a parent is active, so `inactive` has no effect
    // here.
    if (reach == Reach::Parents && transform.Parent())
        return Walk(transform.Parent()->GetSceneObject(), reach, inactive, filter, visit);
    if (reach == Reach::Children) {
        for (const Ref<Transform>& child : transform.Children()) {
            const SceneObject& below = child->GetSceneObject();
            // With `Skip`, a switched-off child hides its whole subtree, including descendants
            // that are themselves switched on.
            if ((below.IsActiveSelf() || inactive == Inactive::Include) && Walk(below, reach, inactive, filter, visit))
                return true;
        }
    }
    return false;
}

} // namespace

Component* First(const SceneObject& start, Reach reach, Inactive inactive, ClassFilter filter)
{
    Component* first = nullptr;
    Walk(start, reach, inactive, filter, [&](Component& component) {
        first = &component;
        return true;
    });
    return first;
}

void All(const SceneObject& start, Reach reach, Inactive inactive, ClassFilter filter, const Found& found)
{
    Walk(start, reach, inactive, filter, [&](Component& component) {
        found(component);
        return false;
    });
}

void AllLoaded(Inactive inactive, ClassFilter filter, const Found& found)
{
    std::vector<Ref<Scene>> scenes = Scenes::All();
    // Puts the persistent scene first, so its matches come before those of the other scenes.
    scenes.emplace(scenes.begin(), Scenes::Persistent());
    for (const Ref<Scene>& scene : scenes) {
        for (const Ref<Transform>& root : scene->Roots()) {
            // `Walk` never tests the object that it starts from, so a switched-off root has to be
            // left out here.
            if (root->GetSceneObject().IsActiveSelf() || inactive == Inactive::Include)
                All(root->GetSceneObject(), Reach::Children, inactive, filter, found);
        }
    }
}

Component& Add(SceneObject& object, const Type& type)
{
    return *object.AddComponent(type);
}

} // namespace ComponentSearch

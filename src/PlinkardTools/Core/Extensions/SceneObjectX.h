/*
 * Helpers that copy or add components, set layers and search the loaded components by distance.
 * They work directly on the scene object passed in, and the copying is left to `ComponentX`.
 */
#pragma once

#include "Engine/Core/Math/Math.h"
#include "Engine/Scene/SceneObject.h"
#include "PlinkardTools/Core/Extensions/ComponentX.h"

namespace PlinkardTools::Core::Extensions::SceneObjectX {

template <class T>
Ref<T> CopyComponent(SceneObject& object, Ref<T> componentToCopy)
{
    // The added component is exactly a `T`, so a source of a class derived from `T` gives an empty
    // handle.
    return ComponentX::CopyFieldsOf(object.AddComponent<T>(), componentToCopy);
}

template <class T>
Ref<T> GetOrAddComponent(SceneObject& object)
{
    return object.GetOrAddComponent<T>();
}

inline void SetLayer(SceneObject& object, int layer, bool recursively)
{
    object.SetLayer(layer);
    // Each call sets its own object first and then its children, so the layer reaches every depth.
    if (recursively) {
        for (const Ref<Transform> child : object.GetTransform().Children())
            SetLayer(child->GetSceneObject(), layer, true);
    }
}

/// Of the active ones; the first found wins a tie. Walks every scene, so not for every frame.
template <class T>
Ref<T> FindClosestObjectsOfType(Vec3 center)
{
    Ref<T> closest;
    // With no candidate this stays infinite and the returned handle stays empty.
    float least = Math::Infinity;
    for (const Ref<T> candidate : FindComponents<T>()) {
        if (const float distance = glm::distance(candidate->GetTransform().Position(), center); distance < least) {
            least = distance;
            closest = candidate;
        }
    }
    return closest;
}

} // namespace PlinkardTools::Core::Extensions::SceneObjectX

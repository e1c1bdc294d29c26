#pragma once

#include "Engine/Scene/SceneObject.h"
#include "PlinkardTools/Core/Extensions/ObjectX.h"

namespace PlinkardTools::Core::Extensions::TransformX {

/// A copy, which stays as it is while the children are moved about.
inline std::vector<Ref<Transform>> GetOnlyChildren(const Transform& container)
{
    return container.Children();
}

/// The direct children that carry a `T`.
template <class T>
std::vector<Ref<Transform>> GetOnlyChildrenOfType(const Transform& container)
{
    std::vector<Ref<Transform>> children = container.Children();
    std::erase_if(children, [](Ref<Transform> child) { return !child->GetComponent<T>(); });
    return children;
}

template <class T>
void SafeDestroyChildrenOfType(const Transform& container, bool forceImmediate = false)
{
    for (const Ref<Transform> child : GetOnlyChildrenOfType<T>(container))
        ObjectX::SafeDestroy(Ref(child->GetSceneObject()), forceImmediate);
}

inline void SafeDestroyChildren(const Transform& container, bool forceImmediate = false)
{
    SafeDestroyChildrenOfType<Transform>(container, forceImmediate);
}

} // namespace PlinkardTools::Core::Extensions::TransformX

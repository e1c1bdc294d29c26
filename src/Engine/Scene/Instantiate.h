#pragma once

#include "Engine/Scene/Asset.h"
#include "Engine/Scene/SceneObject.h"

namespace Cloning {

struct Pose {
    Vec3 position;
    Quat rotation;
};

Object& Clone(const Object& original, Ref<Transform> parent, const Pose* worldPose);

/// A copy under the same name that has had no hook yet.
SceneObject& CloneDormant(const SceneObject& original, Scene& scene, Transform* parent);

} // namespace Cloning

/// Copies a scene object or template with all under it, a component with its whole object, or an asset.
///
/// The described fields are copied, and references into the copied tree point at the copies. The copy is named
/// after the original with "(Clone)", keeps its local placement, and goes under `parent` or into the active scene.
template <class T>
Ref<T> Instantiate(Ref<T> original, Ref<Transform> parent = {})
{
    return static_cast<T&>(Cloning::Clone(*original, parent, nullptr));
}

/// The same, placed in the world before any of its hooks runs.
template <class T>
Ref<T> Instantiate(Ref<T> original, Vec3 position, Quat rotation, Ref<Transform> parent = {})
{
    const Cloning::Pose pose{position, rotation};
    return static_cast<T&>(Cloning::Clone(*original, parent, &pose));
}

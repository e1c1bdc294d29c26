#pragma once

#include "Engine/Scene/SceneObject.h"

namespace PlinkardTools::Core::DesignPatterns {

/// One pool of scene objects for each template, shared by the whole application. Free objects wait, inactive, under
/// the pooler's own object, which survives scene loads.
class ObjectPooler final : public Component {
public:
    /// The one that is loaded, or a new one.
    static Ref<ObjectPooler> Instance();

    /// An active copy of the template, placed as the template is: the one that has been free the longest, or a new one.
    static Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<Transform> parent = {});
    /// The same, placed in the world.
    static Ref<SceneObject> Instantiate(Ref<SceneObject> original, Vec3 position, Quat rotation,
                                        Ref<Transform> parent = {});

    template <std::derived_from<Component> T, class... Placement>
    static Ref<T> Instantiate(Ref<T> original, Placement... placement)
    {
        return Instantiate(Ref(original->GetSceneObject()), placement...)->template GetComponent<T>();
    }

    /// Whether a pool has handed it out, and so would take it back.
    static bool IsLent(Ref<SceneObject> obj);
    /// Takes the object back. One that no pool handed out is an error, and is really destroyed.
    static void Destroy(Ref<SceneObject> obj);
    static void Destroy(Ref<Component> comp);
    /// After that much scaled time, unless it has come back by then.
    static void Destroy(Ref<SceneObject> obj, float delay);

    /// Makes free copies ahead of need, until the pool has that many in all.
    static void SetPoolSize(Ref<SceneObject> original, int size);

    /// Takes back all that is handed out.
    static void ReleasePoolObjects(Ref<SceneObject> original);
    static void ReleaseAllPoolsObjects();

private:
    static inline Ref<ObjectPooler> _instance;
};

} // namespace PlinkardTools::Core::DesignPatterns

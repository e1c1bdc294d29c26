#pragma once

#include "Engine/Scene/SceneObject.h"

#include <deque>

namespace PlinkardTools::Menus::Utils {

/// Recycles UI objects, with a pool and a holder object for each template. An instance's name, "Coin |12", says
/// which pool it came from, so the names of pooled templates must differ.
class UiPool final : public Component {
public:
    struct PrewarmPoolData {
        static void Describe(TypeBuilder<PrewarmPoolData>& type);

        Ref<SceneObject> Prefab;
        int Count = 0;
    };

    /// An active instance, drawn over its siblings: under `parent`, or else under the pool's holder.
    Ref<SceneObject> Create(Ref<SceneObject> prefab, Ref<Transform> parent = {});
    Ref<SceneObject> Create(Ref<SceneObject> prefab, Vec3 position, Quat rotation);

    /// False, with nothing changed, when there is no such pool.
    bool Remove(Ref<SceneObject> instance, Ref<SceneObject> prefab);
    bool Remove(Ref<SceneObject> instance);
    /// In scaled time.
    void RemoveIn(Ref<SceneObject> instance, float seconds);

    /// Makes idle instances until the pool owns `count`.
    void PrewarmPool(Ref<SceneObject> prefab, int count);
    void PrewarmPool(const PrewarmPoolData& data) { PrewarmPool(data.Prefab, data.Count); }

    bool PoolExists(Ref<SceneObject> prefab) const;
    void CreatePool(Ref<SceneObject> prefab) { PoolFor(prefab); }

    static std::string_view GetPrefabName(std::string_view instanceName);

private:
    struct PoolData {
        bool CanRecycle() const { return !Destroyed.empty(); }
        int NextIndex() const { return static_cast<int>(Destroyed.size() + Alive.size()); }
        Ref<SceneObject> MakeInstance(Ref<Transform> parent) const;

        std::string Name;
        Ref<SceneObject> Prefab;
        Ref<Transform> Parent;
        /// Idle instances, oldest first.
        std::vector<Ref<SceneObject>> Destroyed{};
        std::vector<Ref<SceneObject>> Alive{};
    };

    PoolData& PoolFor(Ref<SceneObject> prefab);
    Routine RemoveAfter(Ref<SceneObject> instance, float seconds);

    /// A deque, so that a pool stays where it is when an instance's hooks make another.
    std::deque<PoolData> _pools;
};

} // namespace PlinkardTools::Menus::Utils

#pragma once

#include "_Game/Actors/Pools/Cluster.h"
#include "_Game/Hud/Effects/EffectItemView.h"

class EffectData;
class EffectReceiver;
class LayoutGroup;

/// Lists the upgrades that a receiver holds, and adds those that it gets while it is linked.
class EffectReceiverView final : public Component {
public:
    static void Describe(TypeBuilder<EffectReceiverView>& type);

    /// With no receiver, it hides.
    void Initialize(Ref<EffectReceiver> effectReceiver);
    void UnLink();
    void Clear();

private:
    void OnEffectAdded(Ref<EffectData> effectData);

    Ref<LayoutGroup> _layout;
    Ref<EffectItemView> _prefab;

    std::optional<Cluster<EffectItemView>> _items;
    Ref<EffectReceiver> _effectReceiver;
};

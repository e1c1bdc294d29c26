#pragma once

#include "Engine/Core/Event.h"
#include "_Game/Actors/Pools/Cluster.h"
#include "_Game/Hud/Effects/EffectView.h"
#include "_Game/Menus/GameMenu.h"

class EffectData;
class EffectReceiver;
class LayoutGroup;

namespace Menus {

/// Offers upgrades as cards, which can be tapped once they have all appeared. One offer grants one pick.
class EffectChoiceMenu final : public SingleMenu<EffectChoiceMenu> {
public:
    using Effects = std::vector<Ref<EffectData>>;

    static void Describe(TypeBuilder<EffectChoiceMenu>& type);

    void Initialize() override;

    /// Replaces an open offer, and one pick then calls back for both. With nothing to offer it drops `then`.
    void Propose(Ref<EffectReceiver> receiver, Effects effectDatas, std::function<void(Ref<EffectData>)> then);
    void OnCliked(Ref<EffectData> effectData);
    void Clear();
    /// Offers cannot be drawn again.
    void Reroll() {}

    /// For the next pick only.
    Event<Ref<EffectData>> Chosen;

private:
    void OnHideStart() override { _receiver = {}; }
    Routine AppearCoroutine();

    Ref<EffectView> _effectViewPrefab;
    Ref<LayoutGroup> _layout;

    /// Empty while no offer is open.
    Ref<EffectReceiver> _receiver;
    Effects _effects;
    Cluster<EffectView> _views;
    RoutineHandle _appearCoroutine;
};

} // namespace Menus

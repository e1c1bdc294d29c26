#pragma once

#include "_Game/Actors/Pools/Cluster.h"
#include "_Game/Hud/Widgets/ItemView.h"
#include "_Game/Levels/Rewards/Reward.h"

class LayoutGroup;

/// Lays out a list of rewards, all at once or one after another.
class RewardView final : public Component {
public:
    static void Describe(TypeBuilder<RewardView>& type);

    /// Calls `then`, which may be empty, when all are shown. With no rewards it hides and calls it at once.
    void Initialize(const RewardList& rewards, bool instant, Action then);
    void Clear();

private:
    Routine Reveal(RewardList rewards, bool instant, Action then);

    Ref<ItemView> _template;
    Ref<LayoutGroup> _layout;
    /// Scaled seconds for the whole list.
    float _duration = 0;

    std::optional<Cluster<ItemView>> _items;
};

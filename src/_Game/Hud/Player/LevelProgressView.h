#pragma once

#include "_Game/Actors/Pools/Cluster.h"
#include "_Game/Hud/Player/ArenaProgressView.h"

class HorizontalLayoutGroup;

/// The chain of pips that shows how far through its arenas a run is.
class LevelProgressView final : public Component {
public:
    static void Describe(TypeBuilder<LevelProgressView>& type);

    void Setup(int totalArenas, int completedArenas, int bossArenaIndex);
    void Cleanup();

private:
    void OnCreate() override;
    void OnDisable() override { Cleanup(); }

    Ref<ArenaProgressView> _arenaProgressViewPrefab;
    Ref<ArenaProgressViewSeparator> _separatorPrefab;
    Ref<HorizontalLayoutGroup> _layoutGroup;

    Cluster<ArenaProgressView> _viewsPool;
    Cluster<ArenaProgressViewSeparator> _separatorsPool;
};

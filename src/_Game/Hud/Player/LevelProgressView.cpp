/*
 * Draws a level as a row of arena pips with separators between them. Each `Setup` clears the row
 * and builds it again from the counts it is given. Both pools are assigned in `OnCreate` and share
 * the layout group as parent.
 */
#include "_Game/Hud/Player/LevelProgressView.h"

#include "Engine/Engine.h"
#include "Engine/UI/Layout/LinearLayoutGroup.h"

REGISTER_TYPE(LevelProgressView);

void LevelProgressView::Describe(TypeBuilder<LevelProgressView>& type)
{
    type.Field("_arenaProgressViewPrefab", &LevelProgressView::_arenaProgressViewPrefab).With(Required{});
    type.Field("_separatorPrefab", &LevelProgressView::_separatorPrefab).With(Required{});
    type.Field("_layoutGroup", &LevelProgressView::_layoutGroup).With(Required{});
}

void LevelProgressView::Setup(int totalArenas, int completedArenas, int bossArenaIndex)
{
    Cleanup();
    for (int i = 0; i < totalArenas; ++i) {
        // Every pip but the first is preceded by a separator, so four arenas get three.
        if (i > 0)
            _separatorsPool.Append();

        const Ref<ArenaProgressView> pip = _viewsPool.Append();
        // Completion is tested before the boss, so a beaten boss arena shows as complete. An index
        // outside the row, such as -1, marks no boss.
        if (i < completedArenas)
            pip->SetProgress(1);
        else if (i == bossArenaIndex)
            pip->SetBoss();
        else
            pip->Reset();
    }
}

void LevelProgressView::Cleanup()
{
    _viewsPool.Clear();
    _separatorsPool.Clear();
}

void LevelProgressView::OnCreate()
{
    _viewsPool = {_arenaProgressViewPrefab, _layoutGroup->GetTransform()};
    _separatorsPool = {_separatorPrefab, _layoutGroup->GetTransform()};
}

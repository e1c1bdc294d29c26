#pragma once

#include "_Game/Levels/Data/LevelData.h"

/// The levels in play order. A level's place here is its index everywhere, so each is listed once: a second entry would
/// be played as the first, and a win there would never open the level after it.
class LevelLibrary final : public Asset {
public:
    static void Describe(TypeBuilder<LevelLibrary>& type);

    const std::vector<Ref<LevelData>>& Items() const { return _items; }
    std::optional<int> GetLevelIndex(const LevelData& levelData) const;
    /// An arena's running number through the whole game, from 1.
    int GetLevelIndexForAnalytics(int levelIndex, int arenaIndex) const;

private:
    void CheckEachOnce() const;

    std::vector<Ref<LevelData>> _items;
};

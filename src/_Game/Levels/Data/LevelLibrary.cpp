#include "_Game/Levels/Data/LevelLibrary.h"

REGISTER_TYPE(LevelLibrary);

void LevelLibrary::Describe(TypeBuilder<LevelLibrary>& type)
{
    type.Field("_items", &LevelLibrary::_items).With(Required{});
}

std::optional<int> LevelLibrary::GetLevelIndex(const LevelData& levelData) const
{
    for (int index = 0; index < std::ssize(_items); ++index) {
        if (_items[index] == &levelData)
            return index;
    }
    return {};
}

int LevelLibrary::GetLevelIndexForAnalytics(int levelIndex, int arenaIndex) const
{
    int step = 1;
    for (int index = 0; index <= levelIndex && index < std::ssize(_items); ++index)
        step += index == levelIndex ? arenaIndex : static_cast<int>(_items[index]->Arenas.size());
    return step;
}

/*
 * Holds the levels in play order, refuses a list that names one twice, and turns a level into its
 * index, or an arena into a number that runs on across levels.
 */
#include "_Game/Levels/Data/LevelLibrary.h"

#include "_Game/Boot/Utilities/Utilities.h"

#include <fmt/core.h>

#include <unordered_map>

REGISTER_TYPE(LevelLibrary);

void LevelLibrary::Describe(TypeBuilder<LevelLibrary>& type)
{
    type.Field("_items", &LevelLibrary::_items).With(Required{});
    type.Check(&LevelLibrary::CheckEachOnce);
}

void LevelLibrary::CheckEachOnce() const
{
    std::unordered_map<const LevelData*, std::size_t> places;
    for (std::size_t i = 0; i < _items.size(); ++i) {
        if (!_items[i])
            continue;
        // try_emplace keeps the place recorded first, so a level at 0 and 2 gives 0 when i is 2,
        // and throws.
        if (const std::size_t first = places.try_emplace(_items[i].Get(), i).first->second; first != i) {
            throw std::invalid_argument(fmt::format("_items[{}]: {} is listed already, as _items[{}]: a level has one "
                                                    "place in the play order, by which its win opens the next",
                                                    i, Utilities::FileOf(*_items[i]), first));
        }
    }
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
    // Earlier levels add their whole count of arenas, the asked one only arenaIndex: with 3 arenas
    // in level 0, arena 2 of level 1 is 1 + 3 + 2 = 6.
    for (int index = 0; index <= levelIndex && index < std::ssize(_items); ++index)
        step += index == levelIndex ? arenaIndex : static_cast<int>(_items[index]->Arenas.size());
    return step;
}

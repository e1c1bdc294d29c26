#pragma once

#include "Engine/Core/Math/Random.h"

#include <functional>
#include <vector>

/// Draws by chances from 0 to 1, taken as they stand: if they add up to less than 1, some draws give nothing, and
/// what lies beyond a sum of 1 is never drawn. For weights of any size, see `Utilities::Loot`.
namespace Loot {

/// -1 when nothing is drawn.
template <class List, class ChanceOf = std::identity>
int GetIndexFromChances(const List& chances, ChanceOf chanceOf = {})
{
    const float draw = Random::Value();
    float sum = 0;
    for (int i = 0; i < std::ssize(chances); ++i) {
        sum += std::invoke(chanceOf, chances[i]);
        if (draw <= sum)
            return i;
    }
    return -1;
}

template <class T>
struct Item {
    T item{};
    float lootChance = 0.1f;
};

template <class T>
struct Table {
    /// An empty `T` when nothing is drawn.
    T GetRandomLoot() const
    {
        const int index = GetIndexFromChances(lootItems, &Item<T>::lootChance);
        return index >= 0 ? lootItems[index].item : T{};
    }

    std::vector<Item<T>> lootItems;
};

} // namespace Loot

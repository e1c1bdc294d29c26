#pragma once

#include <bit>
#include <utility>
#include <vector>

/// Reads bit masks such as `Menu::Tags`. Positions count from 1, and a negative mask has no bits.
namespace PlinkardTools::Menus::MasksUtility {

/// The highest bit's value and its position; zeros when there is none.
inline std::pair<int, int> GreaterPowerOfTwoAndIndex(int value)
{
    const int position = value > 0 ? static_cast<int>(std::bit_width(static_cast<unsigned>(value))) : 0;
    return {position > 0 ? 1 << (position - 1) : 0, position};
}

/// The position of each bit, the highest first.
inline std::vector<int> MaskIndexes(int mask)
{
    std::vector<int> positions;
    while (mask > 0) {
        const auto [bit, position] = GreaterPowerOfTwoAndIndex(mask);
        positions.push_back(position);
        mask -= bit;
    }
    return positions;
}

} // namespace PlinkardTools::Menus::MasksUtility

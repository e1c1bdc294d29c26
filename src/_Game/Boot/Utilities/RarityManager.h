#pragma once

#include "Engine/Core/Math/Color.h"

/// The scale of rarity, with its names and colours. A value off the scale is white, and named by its number.
namespace RarityManager {

enum class Rarity { COMMON, UNCOMMON, RARE, EPIC, LEGENDARY };

/// In lower case.
std::string GetRarityName(Rarity rarity);
/// The name in its colour, as rich text.
std::string GetRarityColoredName(Rarity rarity);

std::string_view GetRarityColorHexa(Rarity rarity);
Color GetRarityColor(Rarity rarity);

} // namespace RarityManager

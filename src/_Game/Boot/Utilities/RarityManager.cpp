/*
 * Turns a rarity into a name, a hex colour and rich text. One table of hex strings gives the
 * colour for both the text and the Color.
 */
#include "_Game/Boot/Utilities/RarityManager.h"

#include "Engine/Reflection/TypeBuilder.h"

#include <fmt/core.h>

#include <cctype>

namespace RarityManager {

std::string GetRarityName(Rarity rarity)
{
    std::string name = EnumName(rarity);
    for (char& letter : name)
        letter = static_cast<char>(std::tolower(letter));
    return name;
}

std::string GetRarityColoredName(Rarity rarity)
{
    return fmt::format("<color={}>{}</color>", GetRarityColorHexa(rarity), GetRarityName(rarity));
}

std::string_view GetRarityColorHexa(Rarity rarity)
{
    switch (rarity) {
    case Rarity::COMMON: return "#999999";
    case Rarity::UNCOMMON: return "#1eff00";
    case Rarity::RARE: return "#0070dd";
    case Rarity::EPIC: return "#a335ee";
    case Rarity::LEGENDARY: return "#ff8000";
    }
    return "#fff";
}

Color GetRarityColor(Rarity rarity)
{
    // value() throws if the parse fails, so TryParse must accept every string in the table, the
    // short #fff included.
    return Color::TryParse(GetRarityColorHexa(rarity)).value();
}

} // namespace RarityManager

/*
 * Finds colours by id, a lookup that the alpha and hex forms build on, and draws one at random. On
 * load it warns of ids that clash once case is ignored, but leaves them in the list.
 */
#include "_Game/Levels/Data/Palette.h"

#include "Engine/Core/Text/LetterCase.h"
#include "Engine/Engine.h"

#include <algorithm>
#include <unordered_set>

REGISTER_TYPE(Palette);

void Palette::Describe(TypeBuilder<Palette>& type)
{
    type.Field("colors", &Palette::colors).With(Optional{});
}

void Palette::ColorEntry::Describe(TypeBuilder<ColorEntry>& type)
{
    type.Field("id", &ColorEntry::id);
    type.Field("color", &ColorEntry::color);
}

Color Palette::GetColorById(std::string_view id) const
{
    const ColorEntry* entry = Find(id);
    return entry ? entry->color : Color::White;
}

Color Palette::GetColorById(std::string_view id, float alpha) const
{
    // An alpha outside the range is held to its nearer end: 1.5 gives 1, and -0.2 gives 0.
    return GetColorById(id).WithAlpha(std::clamp(alpha, 0.0f, 1.0f));
}

std::string Palette::GetColorHexaById(std::string_view id) const
{
    return GetColorById(id).ToHexRgba();
}

Color Palette::GetRandomColor() const
{
    // An empty list has no entry to index, so it gives white, as a missing id does.
    return colors.empty() ? Color::White : colors[Random::Range(0, static_cast<int>(colors.size()))].color;
}

void Palette::OnLoaded()
{
    // In lower case, so that the ids are compared once each, as `Find` compares them.
    std::unordered_set<std::string> seen;
    for (const ColorEntry& entry : colors) {
        std::string id = entry.id;
        std::ranges::transform(id, id.begin(), LetterCase::Lower);
        // "Red" after "red" fails to insert and is reported; lookups still reach the earlier
        // entry.
        if (!seen.insert(std::move(id)).second)
            Log::Warning("Duplicate color ID detected: {}", entry.id);
    }
}

const Palette::ColorEntry* Palette::Find(std::string_view id) const
{
    const auto found =
        std::ranges::find_if(colors, [id](const ColorEntry& entry) { return LetterCase::Equal(entry.id, id); });
    return found == colors.end() ? nullptr : &*found;
}

/*
 * Implements what the kinds of effect share: the ranges of their fields, the tier checks against a
 * handler, and the rich text and colours for the cards. The print methods wrap text from the
 * inside out: size where it is a value or a verb, then colour, then bold. Tier and colour lookups
 * ask `GameManager::Library()` at each call, and give null or white when there is no library.
 */
#include "_Game/Weapons/Effects/EffectData.h"

#include "Engine/Core/Text/Format.h"
#include "Engine/Graphics/Images/Sprite.h"
#include "Engine/Scene/SceneObject.h"
#include "PlinkardTools/AudioManager/AudioData.h"
#include "_Game/Hud/Text/TMPHelper.h"
#include "_Game/Levels/Data/GameLibrary.h"
#include "_Game/Levels/GameManager.h"
#include "_Game/Weapons/Effects/EffectHandler.h"

#include <fmt/core.h>

namespace {

constexpr Color ValueColor{1, 0.92156863f, 0.015686275f, 1};
constexpr Color VerbColor{0, 1, 1, 1};
/// A weight in the draw of offers, beside the others'.
constexpr Range Weights{0, 100};

} // namespace

REGISTER_TYPE(EffectData);

void EffectData::Describe(TypeBuilder<EffectData>& type)
{
    type.Field("DisplayName", &EffectData::_displayName);
    type.Field("Description", &EffectData::_description);
    type.Field("Type", &EffectData::_type);
    type.Field("Icon", &EffectData::_icon).With(Optional{});
    type.Field("Sound", &EffectData::_sound).With(Optional{});
    type.Field("ParticleSystem", &EffectData::_particleSystem).With(Optional{});
    type.Field("HiddenInMenus", &EffectData::_hiddenInMenus);
    type.Field("ShowAsMultipler", &EffectData::_showAsMultipler);
    type.Field("DamageType", &EffectData::_damageType);
    type.Field("Lootable", &EffectData::_lootable);
    type.Field("Chance", &EffectData::_chance).With(Weights);
    // `TierCount` is 5, so the range runs from 0 to 4.
    type.Field("Tier", &EffectData::_tier).With(Range{0, TierCount - 1});
    type.Field("Consumable", &EffectData::_consumable);
    type.Field("Infinite", &EffectData::_infinite);
    type.Field("Duration", &EffectData::_duration).With(Ranges::Duration);
    type.Field("Stackable", &EffectData::_stackable);
    type.Field("Intensity", &EffectData::_intensity).With(Range{0, LargestIntensity});
}

// `why` lands in the middle of the message, after the range and a comma, so word it as a clause
// and not as a sentence.
void EffectData::CheckIntensity(Range range, std::string_view why) const
{
    if (!range.Holds(_intensity))
        throw std::invalid_argument(
            fmt::format("Intensity must be a number {}, {}; it is {}", range.Describe(), why, _intensity));
}

// Tier 2 asks for exactly tier 1, so holding only tier 0 fails. Consumables pass at once, since
// `AddTo` never holds one for a later tier to find.
bool EffectData::HasPrevious(const EffectHandlerBase& handler) const
{
    return _tier == 0 || _consumable || handler.TryGet(_displayName, _tier - 1);
}

// Looser than `HasPrevious`: tier 3 passes over whichever tier is held, and tier 0 passes even
// when none is.
bool EffectData::HasAnyTier(const EffectHandlerBase& handler) const
{
    return _tier == 0 || handler.TryGet(_displayName);
}

Color EffectData::GetColor() const
{
    return Color::White;
}

std::string EffectData::PrintDuration() const
{
    return PrintValue(Format::Number(_duration)) + " Seconds";
}

std::string EffectData::PrintIntensity() const
{
    return PrintValue(Format::Number(_intensity));
}

std::string EffectData::PrintIntensityAsPercentage() const
{
    return PrintValue(Percentage(_intensity));
}

// Suits a factor that reduces: an intensity of 0.75 gives 25%, the part taken away.
std::string EffectData::PrintIntensityAsInvertedPercentage() const
{
    return PrintValue(Percentage(1 - _intensity));
}

std::string EffectData::PrintEffectVerb(std::string_view verb)
{
    return PrintBold(TMPHelper::Size(verb, ValueSize), VerbColor);
}

std::string EffectData::PrintBold(std::string_view text, Color color)
{
    return TMPHelper::Bold(TMPHelper::Color(text, color));
}

std::string EffectData::PrintName(std::string_view name)
{
    return PrintBold(name, ValueColor);
}

std::string EffectData::PrintValue(std::string_view value, float size)
{
    return PrintName(TMPHelper::Size(value, size));
}

std::string EffectData::Percentage(float share)
{
    return Format::Composite("{0}%", share * 100);
}

Color EffectData::ColorOf(DamageLibrary::DamageType type)
{
    const Ref<GameLibrary> library = GameManager::Library();
    // The `&&` stops at a missing library or damage list before it is used, and an unlisted type
    // also ends as null.
    const DamageLibrary::Item* item = library && library->Damages() ? library->Damages()->TryGet(type) : nullptr;
    return item ? item->Color : Color::White;
}

Ref<EffectData> EffectData::FindTier(int tier) const
{
    const Ref<GameLibrary> library = GameManager::Library();
    if (!library || !library->Effects())
        return {};
    return library->Effects()->TryGetWithNameTier(_displayName, tier);
}

// Takes the list by value, so erasing here leaves the caller's own alone. Only an exact zero goes,
// so losses stay: of 2, 0 and -1, the 2 and the -1 remain in order.
EffectData::StatChanges EffectData::Differences(StatChanges changes)
{
    std::erase_if(changes, [](const StatChange& change) { return change.Value == 0; });
    return changes;
}

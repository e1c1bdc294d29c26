/*
 * Filters the pool of upgrades, draws random offers from it and looks up effects and card styles.
 * An offer is narrowed by Where to what the receiver can take and what is lootable, then
 * Utilities::Loot draws from it by weight. The other draws are even and end in PickOne or
 * PickSeveral. They work on lists of refs, so a draw leaves the pool in its listed order, on which
 * TryGetWithNameTier depends. CheckLadders, which Describe registers, refuses a pool with a
 * doubled or missing tier.
 */
#include "_Game/Weapons/Effects/EffectLibrary.h"

#include "Engine/Graphics/Images/Sprite.h"
#include "_Game/Actors/Player/EffectReceiver.h"
#include "_Game/Boot/Utilities/Utilities.h"
#include "_Game/Weapons/Effects/EffectData.h"

#include <fmt/core.h>

#include <map>

namespace {

using EffectList = EffectLibrary::EffectList;

// Keeps the order of the input and drops empty slots before the test, so callers may dereference
// whatever comes out.
template <class Test>
EffectList Where(std::span<const Ref<EffectData>> effects, Test test)
{
    EffectList passed;
    for (const Ref<EffectData> effect : effects) {
        if (effect && test(*effect))
            passed.push_back(effect);
    }
    return passed;
}

} // namespace

REGISTER_TYPE(EffectLibrary);

void EffectLibrary::Item::Describe(TypeBuilder<Item>& type)
{
    type.Field("Type", &Item::Type);
    type.Field("DisplayName", &Item::DisplayName);
    type.Field("Icon", &Item::Icon).With(Optional{});
    type.Field("Background", &Item::Background).With(Optional{});
    type.Field("Color", &Item::Color);
}

std::string EffectLibrary::Item::GetSpriteString() const
{
    return Icon ? "<sprite name=" + Icon->Name() + ">" : "";
}

void EffectLibrary::Describe(TypeBuilder<EffectLibrary>& type)
{
    type.Field("_datas", &EffectLibrary::_datas).With(Required{});
    type.Field("_items", &EffectLibrary::_items).With(Optional{});
    type.Check(&EffectLibrary::CheckLadders);
}

// Takes two passes, since a lower tier may be listed after a higher one: the first notes the
// rungs, the second judges them. With tiers 0 and 2 of one name, tier 2 throws because 1 is
// absent; a lone tier 0 passes.
void EffectLibrary::CheckLadders() const
{
    // The first place of each rung of each ladder, by name and tier.
    std::map<std::pair<std::string_view, int>, std::size_t> rungs;
    for (std::size_t i = 0; i < _datas.size(); ++i) {
        // try_emplace keeps the first index of a doubled rung, so the second pass throws at the
        // later entry and can name both.
        if (_datas[i])
            rungs.try_emplace({_datas[i]->DisplayName(), _datas[i]->Tier()}, i);
    }
    for (std::size_t i = 0; i < _datas.size(); ++i) {
        const Ref<EffectData> effect = _datas[i];
        if (!effect)
            continue;
        // Before the gap that it leaves, since the effect that was moved off its rung is the one to name.
        if (const std::size_t first = rungs.at({effect->DisplayName(), effect->Tier()}); first != i) {
            throw std::invalid_argument(fmt::format(
                "_datas[{}]: {} is \"{}\" of Tier {}, as {} is: each tier of a ladder is one effect", i,
                Utilities::FileOf(*effect), effect->DisplayName(), effect->Tier(), Utilities::FileOf(*_datas[first])));
        }
        if (effect->Tier() > 0 && !rungs.contains({effect->DisplayName(), effect->Tier() - 1})) {
            throw std::invalid_argument(fmt::format(
                "_datas[{}]: {} is \"{}\" of Tier {}, but no effect of that name has Tier {} here, so it could never "
                "be offered: list the whole ladder",
                i, Utilities::FileOf(*effect), effect->DisplayName(), effect->Tier(), effect->Tier() - 1));
        }
    }
}

// The pointer leads into _items, so it holds only while that vector is left unchanged.
const EffectLibrary::Item* EffectLibrary::TryGetItem(EffectType type) const
{
    const auto item = std::ranges::find(_items, type, &Item::Type);
    return item != _items.end() ? &*item : nullptr;
}

// The name must match exactly, case included. Without a match the ref is null.
Ref<EffectData> EffectLibrary::TryGetWithNameTier(std::string_view effectName, int tier) const
{
    for (const Ref<EffectData> data : _datas) {
        if (data && data->DisplayName() == effectName && (tier == 0 || data->Tier() == tier))
            return data;
    }
    return {};
}

EffectList EffectLibrary::GetRandomEffects(std::span<const Ref<EffectData>> pool, int count, IEffectReceiver& target)
{
    return GetRandomEffects(Where(pool, [&](EffectData& effect) { return target.CanReceive(effect); }), count);
}

EffectList EffectLibrary::GetRandomEffects(std::span<const Ref<EffectData>> pool, int count)
{
    const EffectList candidates = Where(pool, std::mem_fn(&EffectData::Lootable));
    // One weight for each candidate, in the same order, since Loot's results serve as indices into
    // candidates.
    std::vector<float> weights;
    for (const Ref<EffectData> candidate : candidates)
        weights.push_back(candidate->Chance());

    EffectList offer;
    for (const int index : Utilities::Loot(weights, count))
        offer.push_back(candidates[index]);
    return offer;
}

EffectList EffectLibrary::GetRandomEffects(int count, bool consumableOnly) const
{
    return PickSeveral(WhereConsumable(consumableOnly), count);
}

Ref<EffectData> EffectLibrary::PickOne(const EffectList& effects)
{
    return effects.empty() ? Ref<EffectData>() : Utilities::Rand(effects);
}

// Shuffles its own copy, then cuts it. Asked for 5 of 3 effects it returns 3, and asked for -1 it
// returns none.
EffectList EffectLibrary::PickSeveral(EffectList effects, int count)
{
    Shuffle(effects);
    effects.resize(std::clamp(count, 0, static_cast<int>(effects.size())));
    return effects;
}

// False selects the lasting effects, not the whole pool.
EffectList EffectLibrary::WhereConsumable(bool consumable) const
{
    return Where(_datas, [&](const EffectData& effect) { return effect.Consumable() == consumable; });
}

EffectList EffectLibrary::OfKind(const Type& kind) const
{
    return Where(_datas, [&](const EffectData& effect) { return effect.GetType().DerivesFrom(kind); });
}

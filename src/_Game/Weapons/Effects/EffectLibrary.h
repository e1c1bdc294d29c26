#pragma once

#include "Engine/Core/Math/Color.h"
#include "Engine/Core/Math/Random.h"
#include "Engine/Scene/Asset.h"

#include <span>

class EffectData;
class IEffectReceiver;
class Sprite;

/// The pool that upgrades are offered from, and the look of each category's cards. An upgrade of a higher tier is
/// offered only to a player who holds the tier below, so each ladder is listed whole from its foot.
class EffectLibrary final : public Asset {
public:
    enum class EffectType { DEFAULT, WEAPON, EQUIPMENT, BULLET, SHOT, CONSUMABLE, ELEMENTAL };

    using EffectList = std::vector<Ref<EffectData>>;

    struct Item {
        static void Describe(TypeBuilder<Item>& type);

        /// The rich-text tag of its icon; empty without one.
        std::string GetSpriteString() const;

        EffectType Type = EffectType::DEFAULT;
        std::string DisplayName;
        Ref<Sprite> Icon;
        Ref<Sprite> Background;
        ::Color Color;
    };

    static void Describe(TypeBuilder<EffectLibrary>& type);

    const EffectList& Datas() const { return _datas; }
    const std::vector<Item>& Items() const { return _items; }

    /// The first item of that category, or null.
    const Item* TryGetItem(EffectType type) const;
    /// Tier 0 stands for the first asset of the name, whatever its tier: list a ladder from its foot up.
    Ref<EffectData> TryGetWithNameTier(std::string_view effectName, int tier) const;

    /// An upgrade offer: up to `count` different lootable effects that the receiver can take, weighted by their
    /// chances, in the order drawn.
    static EffectList GetRandomEffects(std::span<const Ref<EffectData>> pool, int count, IEffectReceiver& target);
    static EffectList GetRandomEffects(std::span<const Ref<EffectData>> pool, int count);

    // Even draws from the whole pool, from its consumable or its lasting effects, or from one kind.
    Ref<EffectData> GetRandomEffect() const { return PickOne(_datas); }
    Ref<EffectData> GetRandomEffect(bool consumableOnly) const { return PickOne(WhereConsumable(consumableOnly)); }
    EffectList GetRandomEffects(int count) const { return PickSeveral(_datas, count); }
    EffectList GetRandomEffects(int count, bool consumableOnly) const;

    template <class Kind>
    Ref<EffectData> GetRandomEffect() const
    {
        return PickOne(OfKind(TypeOf<Kind>()));
    }

    template <class Kind>
    EffectList GetRandomEffects(int count) const
    {
        return PickSeveral(OfKind(TypeOf<Kind>()), count);
    }

    template <class T>
    static void Shuffle(std::vector<T>& list)
    {
        for (int i = static_cast<int>(list.size()) - 1; i > 0; --i)
            std::swap(list[i], list[Random::Range(0, i + 1)]);
    }

private:
    void CheckLadders() const;
    static Ref<EffectData> PickOne(const EffectList& effects);
    static EffectList PickSeveral(EffectList effects, int count);
    EffectList WhereConsumable(bool consumable) const;
    EffectList OfKind(const Type& kind) const;

    EffectList _datas;
    std::vector<Item> _items;
};

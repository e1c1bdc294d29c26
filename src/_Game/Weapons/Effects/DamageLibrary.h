#pragma once

#include "Engine/Core/Math/Color.h"
#include "Engine/Scene/Asset.h"

class Sprite;

/// How each type of damage is shown: effects, damage numbers and tints take their colours from here.
class DamageLibrary final : public Asset {
public:
    enum class DamageType { RAW, FIRE, POISON, FROST, ELECTRIC, BLEED };

    struct Item {
        static void Describe(TypeBuilder<Item>& type);

        /// The rich-text tag of its icon; empty without one.
        std::string GetSpriteString() const;

        DamageType Type = DamageType::RAW;
        std::string DisplayName;
        Ref<Sprite> Icon;
        ::Color Color;
    };

    static void Describe(TypeBuilder<DamageLibrary>& type);

    const std::vector<Item>& Items() const { return _items; }
    /// The first item of that type, or null.
    const Item* TryGet(DamageType type) const;

private:
    std::vector<Item> _items;
};

#pragma once

#include "Engine/Scene/Asset.h"

class SceneObject;
class Sprite;

namespace PlinkardTools::Vault {

class Account;
class CurrencyCollectible;

/// One kind of money. It counts only once it is among `Vault::Items`.
class Currency final : public Asset {
public:
    static void Describe(TypeBuilder<Currency>& type);

    /// The name of its icon among a text's sprites.
    const std::string& GetTmpSpriteTag() const;
    /// Its icon as rich text.
    std::string GetSpriteAssetString() const;

    /// The most that an account keeps of one currency, whatever its own cap: ten of the largest packs that content
    /// may give, far beyond what a career of play earns, and still counted to the unit.
    static constexpr double LargestBalance = 1e7;

    /// What an account may hold of it.
    float Cap() const;
    /// Always false for a currency with no cap.
    bool GreaterOrEqualToMaxValue(float value) const { return HasMaxValue && value >= MaxValue; }
    bool GreaterOrEqualToMaxValue(const Account& account);

    /// When empty, the name of `Sprite` serves.
    std::string TmpSpriteName;
    Ref<::Sprite> Sprite;
    /// Its look in the world.
    Ref<SceneObject> Prefab;
    /// The form in which it can be picked up.
    Ref<CurrencyCollectible> Collectible;
    ::Color Color = ::Color::White;
    /// Whether `Color` tints its icon too.
    bool ApplyToSprite = false;
    /// Drawers leave it out until the account has found it.
    bool hideIfZero = true;
    /// The material property of `Prefab` that receives `Color`.
    std::string ColorParam = "_BaseColor";
    bool HasMaxValue = false;
    float MaxValue = 0;

private:
    void Check() const;
};

} // namespace PlinkardTools::Vault

/*
 * Describes a currency to the type system, and derives from its fields the icon markup that texts
 * embed and the cap on what an account may hold. Both forms of the markup take their sprite name
 * from one place, so an explicit name and the sprite's own are interchangeable.
 */
#include "PlinkardTools/Vault/Currency.h"

#include "Engine/Engine.h"
#include "Engine/Graphics/Images/Sprite.h"
#include "PlinkardTools/Vault/Account.h"
#include "PlinkardTools/Vault/Collectibles/CurrencyCollectible.h"

namespace PlinkardTools::Vault {

REGISTER_TYPE(Currency);

void Currency::Describe(TypeBuilder<Currency>& type)
{
    type.Field("TmpSpriteName", &Currency::TmpSpriteName);
    // Its icon may be named instead; the check below asks for one of the two.
    type.Field("Sprite", &Currency::Sprite).With(Optional{});
    // In the world, a currency with neither is a cube of its colour.
    type.Field("Prefab", &Currency::Prefab).With(Optional{});
    type.Field("Collectible", &Currency::Collectible).With(Optional{});
    type.Field("Color", &Currency::Color);
    type.Field("ApplyToSprite", &Currency::ApplyToSprite);
    type.Field("hideIfZero", &Currency::hideIfZero);
    type.Field("ColorParam", &Currency::ColorParam);
    type.Field("HasMaxValue", &Currency::HasMaxValue);
    type.Field("MaxValue", &Currency::MaxValue).With(Range{0, LargestBalance});
    type.Check(&Currency::Check);
}

const std::string& Currency::GetTmpSpriteTag() const
{
    // An empty name means that `Sprite` is dereferenced, so one of the two must be set; `Check`
    // insists on it.
    return TmpSpriteName.empty() ? Sprite->Name() : TmpSpriteName;
}

std::string Currency::GetSpriteAssetString() const
{
    if (ApplyToSprite)
        return fmt::format("<color=#{}><sprite tint=1 name={}></color>", Color.ToHexRgba(), GetTmpSpriteTag());
    return fmt::format("<sprite name={}>", GetTmpSpriteTag());
}

float Currency::Cap() const
{
    constexpr auto Largest = static_cast<float>(LargestBalance);
    // A `MaxValue` of 500 gives 500, and one set above 1e7 gives 1e7. That limit is below 2^24, so
    // a float holds it exactly.
    return HasMaxValue ? std::min(MaxValue, Largest) : Largest;
}

bool Currency::GreaterOrEqualToMaxValue(const Account& account)
{
    // Looks up the balance in this currency and leaves the comparison to the overload that takes a
    // value.
    return GreaterOrEqualToMaxValue(account.Get(this));
}

void Currency::Check() const
{
    if (TmpSpriteName.empty() && !Sprite)
        throw std::invalid_argument("a currency needs a Sprite or a TmpSpriteName");
}

} // namespace PlinkardTools::Vault

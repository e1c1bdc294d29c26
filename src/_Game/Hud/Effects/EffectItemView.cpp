/*
 * Fills a list entry from an effect: the base view takes the icon with an empty text, and this
 * class tints the background at half opacity.
 */
#include "_Game/Hud/Effects/EffectItemView.h"

#include "Engine/UI/UIImage.h"
#include "_Game/Boot/Utilities/Utilities.h"
#include "_Game/Weapons/Effects/EffectData.h"

namespace {

constexpr float BackgroundAlpha = 0.5f;

} // namespace

REGISTER_TYPE(EffectItemView);

void EffectItemView::Describe(TypeBuilder<EffectItemView>& type)
{
    type.Base<ItemView>();
    type.Field("_addonSprite", &EffectItemView::_addonSprite).With(Required{});
}

void EffectItemView::Initialize(Ref<EffectData> effectData)
{
    ItemView::Initialize(effectData->Icon(), "");
    _background->SetColor(Utilities::SetAlpha(effectData->GetColor(), BackgroundAlpha));

    const Ref<Sprite> addon = effectData->GetAddonIcon();
    _addonSprite->SetSprite(addon);
    // Without an add-on the image is disabled, not left as an empty sprite.
    _addonSprite->SetEnabled(static_cast<bool>(addon));
}

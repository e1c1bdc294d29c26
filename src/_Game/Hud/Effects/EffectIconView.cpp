/*
 * Fills a small icon card from an effect's data: Initialize sets the sprite and the tier text, and
 * SetSize lets the caller fit the rectangle.
 */
#include "_Game/Hud/Effects/EffectIconView.h"

#include "Engine/UI/Text/Text.h"
#include "Engine/UI/UIImage.h"
#include "_Game/Weapons/Effects/EffectData.h"

REGISTER_TYPE(EffectIconView);

void EffectIconView::Describe(TypeBuilder<EffectIconView>& type)
{
    type.Field("_image", &EffectIconView::_image).With(Required{});
    type.Field("_rectTransform", &EffectIconView::_rectTransform).With(Required{});
    type.Field("_text", &EffectIconView::_text).With(Required{});
}

void EffectIconView::Initialize(Ref<EffectData> effectData)
{
    _image->SetSprite(effectData->Icon());
    // The data counts tiers from 0, so tier 0 reads as 1.
    _text->SetText(std::to_string(effectData->Tier() + 1));
}

void EffectIconView::SetSize(float x, float y)
{
    _rectTransform->SetSizeDelta({x, y});
}

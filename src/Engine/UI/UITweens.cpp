/*
 * Builds UI tweens by handing accessors to the shared tween helpers, where `AnchoredMoveY` rereads
 * x at each step so that only y is driven.
 */
#include "Engine/UI/UITweens.h"

Tween Tweens::Fill(Ref<UIImage> target, float to, float duration)
{
    return Property<&UIImage::FillAmount, &UIImage::SetFillAmount>(target, to, duration);
}

Tween Tweens::AnchoredMoveY(Ref<RectTransform> target, float to, float duration)
{
    return Custom(target, duration, &RectTransform::AnchoredPosition, [to](RectTransform& self, Vec2 start, float t) {
        self.SetAnchoredPosition({self.AnchoredPosition().x, Between(start.y, to, t)});
    });
}

#pragma once

#include "Engine/Graphics/Images/Sprite.h"
#include "Engine/UI/Graphic.h"

/// Which way a part-filled image grows. The round ones start at the top.
enum class FillMethod { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, CounterClockwise };

/// A sprite, or with none a plain rectangle, stretched over its rectangle. A sprite with a border is sliced: its
/// corners keep their size.
class UIImage final : public Graphic {
public:
    static void Describe(TypeBuilder<UIImage>& type);

    Ref<Sprite> GetSprite() const { return _sprite; }
    void SetSprite(Ref<Sprite> sprite) { _sprite = sprite; }

    /// How much of it is shown, from 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    void SetFillMethod(FillMethod method) { _fillMethod = method; }

    /// Fits the sprite inside the rectangle in place of stretching it.
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }

    std::optional<float> PreferredSize(int axis) const override;
    void Draw(DrawList& list, DrawState state, Color tint) const override;

private:
    Rect DrawnRect() const;

    Ref<Sprite> _sprite;
    /// Canvas units to a pixel of a sliced sprite's border.
    float _borderScale = 1;
    float _fillAmount = 1;
    FillMethod _fillMethod = FillMethod::LeftToRight;
    bool _preserveAspect = false;
};

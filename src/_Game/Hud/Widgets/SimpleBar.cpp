/*
 * Draws a value as a share of a maximum, through the anchors of the fill, its gradient colour and
 * a text. Set and SetCurrent store the target and then draw it at once or through a tween, and
 * both ways end in Draw. The stored value is thus the target, not what is on screen during a
 * slide.
 */
#include "_Game/Hud/Widgets/SimpleBar.h"

#include "Engine/Core/Text/Format.h"
#include "Engine/Engine.h"
#include "Engine/Graphics/Images/Sprite.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text/Text.h"
#include "Engine/UI/UIImage.h"
#include "Engine/UI/UITweens.h"
#include "_Game/Hud/HudRanges.h"

REGISTER_TYPE(SimpleBar);

void SimpleBar::Describe(TypeBuilder<SimpleBar>& type)
{
    type.Field("_fillRect", &SimpleBar::_fillRect).With(Optional{});
    type.Field("_background", &SimpleBar::_background).With(Optional{});
    type.Field("_fill", &SimpleBar::_fill).With(Optional{});
    type.Field("_text", &SimpleBar::_text).With(Optional{});
    type.Field("_gradient", &SimpleBar::_gradient);
    type.Field("_format", &SimpleBar::_format);
    type.Field("_speed", &SimpleBar::_speed).With(HudRanges::Animation);
    type.Field("_ease", &SimpleBar::_ease);
    type.Field("_direction", &SimpleBar::_direction);
    type.Field("_padding", &SimpleBar::_padding).With(HudRanges::ScreenSize);
    type.Field("_current", &SimpleBar::_current).With(Range::AtLeast(0));
    type.Field("_max", &SimpleBar::_max).With(Range::AtLeast(1));
    type.Method("Test_0", &SimpleBar::Test_0);
    type.Method("Test_25", &SimpleBar::Test_25);
    type.Method("Test_50", &SimpleBar::Test_50);
    type.Method("Test_75", &SimpleBar::Test_75);
    type.Method("Test_100", &SimpleBar::Test_100);
}

void SimpleBar::Set(float current, float max, bool instant)
{
    _current = current;
    // A maximum of 0 becomes 1, so that dividing by it stays possible.
    _max = std::max(max, 1.0f);
    SetCurrent(current, instant);
}

void SimpleBar::SetCurrent(float value, bool instant, Action onComplete)
{
    // Stores the target at once and keeps the old one as the start of the slide.
    const float previous = std::exchange(_current, value);
    // Only one tween may draw the bar, or an older slide would overwrite the new value.
    _tween.Kill();
    if (instant) {
        Draw(value);
        if (onComplete)
            onComplete();
        return;
    }

    _tween = Tweens::Value(this, previous, value, _speed, &SimpleBar::Draw).SetEase(_ease);
    if (onComplete)
        _tween.OnComplete(this, std::move(onComplete));
}

void SimpleBar::SetFill(float amount)
{
    // Without the rectangle the gradient colour is not applied either.
    if (!_fillRect)
        return;

    // An empty fill has no width to divide by.
    const Vec2 size = _fillRect->Size();
    const Vec2 inset(size.x > 0 ? _padding.x / size.x : 0, size.y > 0 ? _padding.y / size.y : 0);
    // With no padding, an amount of 0.25 spans 0 to 0.25 from the left, or 0.75 to 1 from the
    // right.
    const float left = _direction == FillDirection::LeftToRight ? inset.x : 1 - inset.x - amount;
    _fillRect->SetAnchors({left, inset.y}, {left + amount, 1 - inset.y});
    SetFillColor(_gradient.Evaluate(amount));
}

void SimpleBar::UpdateText(float value)
{
    // Both numbers are rounded down, so 9.9 of 10 still reads 9 and the full value shows only once
    // it is reached.
    if (_text)
        _text->SetText(Format::Composite(_format, Math::FloorToInt(value), Math::FloorToInt(_max)));
}

void SimpleBar::SetDirection(FillDirection direction)
{
    _direction = direction;
    // Redraws at the target; a slide under way takes over again with its next step.
    SetFill(_current / _max);
}

void SimpleBar::SetPadding(Vec2 padding)
{
    // Negative padding counts as 0 on each axis.
    _padding = glm::max(padding, Vec2(0));
    SetFill(_current / _max);
}

void SimpleBar::SetFillSprite(Ref<Sprite> sprite)
{
    if (_fill)
        _fill->SetSprite(sprite);
}

void SimpleBar::SetBackgroundSprite(Ref<Sprite> sprite)
{
    if (_background)
        _background->SetSprite(sprite);
}

void SimpleBar::SetFillColor(Color color)
{
    if (_fill)
        _fill->SetColor(color);
}

void SimpleBar::SetBackgroundColor(Color color)
{
    if (_background)
        _background->SetColor(color);
}

void SimpleBar::Draw(float value)
{
    SetFill(value / _max);
    UpdateText(value);
}

void SimpleBar::Test(float percent)
{
    SetCurrent(percent, false);
    SetMax(100, true);
}

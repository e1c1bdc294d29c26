#include "Engine/UI/UIImage.h"

#include "Engine/UI/ImageFill.h"

#include <array>

namespace {

/// A rectangle divided into three by three patches. Without a border, all but the middle one are empty.
class Slices {
public:
    Slices(const Rect& rect, Vec4 border)
        : _lines{rect.Min(), rect.Min() + Vec2(border.x, border.y), rect.Max() - Vec2(border.z, border.w), rect.Max()}
    {}

    Rect Patch(int column, int row) const
    {
        return Rect::FromCorners({_lines[column].x, _lines[row].y}, {_lines[column + 1].x, _lines[row + 1].y});
    }

private:
    std::array<Vec2, 4> _lines;
};

/// Shrinks a border that is too wide for the size. All its sides shrink alike, so that round corners stay round.
Vec4 FitBorder(Vec4 border, Vec2 size)
{
    for (int axis = 0; axis < 2; ++axis) {
        if (const float sum = border[axis] + border[axis + 2]; sum > size[axis])
            border *= size[axis] / sum;
    }
    return border;
}

} // namespace

REGISTER_TYPE(UIImage);

void UIImage::Describe(TypeBuilder<UIImage>& type)
{
    type.Base<Graphic>();
    // Without one it is a plain rectangle of its colour.
    type.Field("sprite", &UIImage::_sprite).With(Optional{});
    // A border is never drawn wider than the image.
    type.Field("borderScale", &UIImage::_borderScale).With(Range{0, 1000});
    type.Field("fillAmount", &UIImage::_fillAmount).With(Ranges::Fraction);
    type.Field("fillMethod", &UIImage::_fillMethod);
    type.Field("preserveAspect", &UIImage::_preserveAspect);
}

void UIImage::SetFillAmount(float amount)
{
    _fillAmount = Math::Clamp01(amount);
}

std::optional<float> UIImage::PreferredSize(int axis) const
{
    // A plain or sliced image is made to take any size, and so asks for none.
    if (!_sprite || _sprite->border != Vec4(0))
        return {};
    return _sprite->rect.Size()[axis];
}

void UIImage::Draw(DrawList& list, DrawState state, Color tint) const
{
    const Rect area = DrawnRect();
    if (area.width <= 0 || area.height <= 0 || _fillAmount <= 0)
        return;

    const ImageFill fill(area, _fillMethod, _fillAmount);
    const Color32 color = GetColor() * tint;
    state.texture = _sprite ? _sprite->texture : nullptr;
    list.SetState(state);
    if (!state.texture)
        return fill.Add(list, area, {0, 0, 1, 1}, color);

    const Vec2 textureSize = state.texture->Size();
    const Slices drawn(area, FitBorder(_sprite->border * _borderScale, area.Size()));
    const Slices source(_sprite->UvRect(), _sprite->border / Vec4(textureSize, textureSize));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (const Rect patch = drawn.Patch(column, row); patch.width > 0 && patch.height > 0)
                fill.Add(list, patch, source.Patch(column, row), color);
        }
    }
}

Rect UIImage::DrawnRect() const
{
    const RectTransform& transform = GetRectTransform();
    const Rect rect = transform.GetRect();
    if (!_preserveAspect || !_sprite || _sprite->rect.width <= 0 || _sprite->rect.height <= 0)
        return rect;

    const Vec2 room = rect.Size() / _sprite->rect.Size();
    const Vec2 size = _sprite->rect.Size() * std::min(room.x, room.y);
    return Rect::FromCorners(rect.Center() - size / 2.0f, rect.Center() + size / 2.0f);
}

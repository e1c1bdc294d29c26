#pragma once

#include "Engine/Graphics/Effects/VisualEffect.h"

/// A flat figure that stays sharp at any size, blended from a start colour to an end colour. Its measures are local.
///
/// Content sets "color" alone for a plain shape, and "endColor" beside it for a blend.
class Shape : public VisualEffect {
public:
    static void Describe(TypeBuilder<Shape>& type);

    /// The start colour.
    Color GetColor() const { return _color; }
    Color EndColor() const { return _endColor.value_or(_color); }

    /// Makes all of it one colour.
    void SetColor(Color color);
    /// Each leaves the other end as it looks now.
    void SetStartColor(Color color);
    void SetEndColor(Color color) { _endColor = color; }
    /// Of both ends.
    void SetAlpha(float alpha);

    float thickness = 0.1f;
    /// Half circles beyond the ends of a line or an arc.
    bool roundCaps = false;

protected:
    bool IsInvisible() const { return _color.a <= 0 && EndColor().a <= 0; }

    /// How many straight pieces make an arc look round in that view. The radius is in world units.
    int SegmentsFor(const DrawView& view, float radius, float radians) const;

    /// The half circle between two corners that bulges towards `outwards`, a direction of length 1.
    static void AddCap(DrawList& list, const DrawVertex& from, const DrawVertex& to, Vec3 outwards, int segments);

private:
    Color _color = Color::White;
    std::optional<Color> _endColor;
};

#include "Engine/Graphics/Effects/Shape.h"

#include "Engine/Scene/SceneObject.h"

REGISTER_TYPE(Shape);

namespace {

/// How far a straight piece may stray from the true curve, in pixels.
constexpr float Tolerance = 0.2f;
constexpr int MinSegments = 3;
constexpr int MaxSegments = 128;

} // namespace

void Shape::Describe(TypeBuilder<Shape>& type)
{
    type.Base<VisualEffect>();
    type.Field("color", &Shape::_color);
    // Without one it is the start colour.
    type.Field("endColor", &Shape::_endColor).With(Optional{});
    type.Field("thickness", &Shape::thickness).With(Ranges::Distance);
    type.Field("roundCaps", &Shape::roundCaps);
}

void Shape::SetColor(Color color)
{
    _color = color;
    _endColor.reset();
}

void Shape::SetStartColor(Color color)
{
    _endColor = EndColor();
    _color = color;
}

void Shape::SetAlpha(float alpha)
{
    _color.a = alpha;
    if (_endColor)
        _endColor->a = alpha;
}

int Shape::SegmentsFor(const DrawView& view, float radius, float radians) const
{
    const Vec3 center = GetTransform().Position();
    const float pixels = glm::distance(view.ToPixels(center), view.ToPixels(center + view.right * radius));
    // A chord over a small angle lies radius * angle^2 / 8 inside its arc.
    const float segments = std::abs(radians) * std::sqrt(pixels / (8 * Tolerance));
    return std::clamp(Math::CeilToInt(segments), MinSegments, MaxSegments);
}

void Shape::AddCap(DrawList& list, const DrawVertex& from, const DrawVertex& to, Vec3 outwards, int segments)
{
    const Vec3 center = (from.position + to.position) / 2.0f;
    const Vec3 across = from.position - center;
    const Vec3 bulge = outwards * glm::length(across);

    // Slices parallel to the base, so that the colours of its two corners carry on to the tip.
    DrawVertex left = from;
    DrawVertex right = to;
    for (int slice = 1, slices = (segments + 1) / 2; slice <= slices; ++slice) {
        const float angle = Math::Pi / 2 * static_cast<float>(slice) / static_cast<float>(slices);
        const auto corner = [&](float side) {
            return Vertex(center + across * side + bulge * std::sin(angle),
                          Math::Lerp(to.color.ToColor(), from.color.ToColor(), (side + 1) / 2));
        };
        const DrawVertex nextLeft = corner(std::cos(angle));
        const DrawVertex nextRight = corner(-std::cos(angle));
        list.AddQuad(left, nextLeft, nextRight, right);
        left = nextLeft;
        right = nextRight;
    }
}

/*
 * Draws a disc, ring or arc as quads between neighbouring spokes, each a cut from the inner to the
 * outer radius. Spokes are worked out in local space, and the list's transform places them in the
 * world.
 */
#include "Engine/Graphics/Effects/DiscShape.h"

#include "Engine/Scene/SceneObject.h"

REGISTER_TYPE(DiscShape);

namespace {

constexpr float Turn = 2 * Math::Pi;

/// One cut across a ring.
struct Spoke {
    DrawVertex inner;
    DrawVertex outer;
    /// The way the arc runs there.
    Vec3 onwards;
};

} // namespace

void DiscShape::Describe(TypeBuilder<DiscShape>& type)
{
    type.Base<Shape>();
    type.Field("radius", &DiscShape::radius).With(Ranges::Distance);
    type.Field("filled", &DiscShape::filled);
    type.Field("gradient", &DiscShape::gradient);
    // No arc is drawn longer than one turn, whatever its ends.
    type.Field("startAngle", &DiscShape::_startAngle).With(Ranges::Free);
    type.Field("endAngle", &DiscShape::_endAngle).With(Ranges::Free);
}

void DiscShape::Draw(DrawList& list, const DrawView& view)
{
    // A radius of 1 and a thickness of 0.5 give a ring from 0.75 to 1.25. When the thickness is
    // more than twice the radius, the hole closes at 0.
    const float innerRadius = filled ? 0 : std::max(radius - thickness / 2, 0.0f);
    const float outerRadius = filled ? radius : radius + thickness / 2;
    // From 0 to 450 degrees is cut to one turn; from 90 to 0 stays negative and runs backwards.
    const float sweep = std::clamp(EndRadians() - StartRadians(), -Turn, Turn);
    if (outerRadius <= innerRadius || sweep == 0 || IsInvisible())
        return;

    const auto spokeAt = [&](float fraction) {
        const float angle = StartRadians() + sweep * fraction;
        const Vec3 direction(std::cos(angle), std::sin(angle), 0);
        const bool isOutwards = gradient == DiscGradient::Outwards;
        const Color alongArc = Math::Lerp(GetColor(), EndColor(), fraction);
        return Spoke{Vertex(direction * innerRadius, isOutwards ? GetColor() : alongArc),
                     Vertex(direction * outerRadius, isOutwards ? EndColor() : alongArc),
                     Vec3(-direction.y, direction.x, 0) * glm::sign(sweep)};
    };

    BeginDraw(list);
    list.SetTransform(GetTransform().LocalToWorld());
    // Used for the segment counts alone, since the transform already scales the vertices.
    const float scale = UniformScale();
    const Spoke first = spokeAt(0);
    Spoke last = first;
    for (int i = 1, segments = SegmentsFor(view, outerRadius * scale, sweep); i <= segments; ++i) {
        const Spoke next = spokeAt(static_cast<float>(i) / static_cast<float>(segments));
        list.AddQuad(last.inner, last.outer, next.outer, next.inner);
        last = next;
    }

    // The ends of a full turn meet, so they get no caps. The first cap faces against the arc's
    // direction, hence the minus.
    if (roundCaps && !filled && !Math::Approximately(std::abs(sweep), Turn)) {
        const int segments = SegmentsFor(view, thickness * scale / 2, Math::Pi);
        AddCap(list, first.inner, first.outer, -first.onwards, segments);
        AddCap(list, last.inner, last.outer, last.onwards, segments);
    }
}

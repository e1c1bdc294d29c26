/*
 * Draws a line as one quad in world space, with a round cap at each end if wanted. The quad is
 * widened along `across`, at right angles to both the line and a normal, which is the object's
 * forward axis or the direction to the eye.
 */
#include "Engine/Graphics/Effects/LineShape.h"

#include "Engine/Scene/SceneObject.h"

REGISTER_TYPE(LineShape);

void LineShape::Describe(TypeBuilder<LineShape>& type)
{
    type.Base<Shape>();
    type.Field("start", &LineShape::start).With(Ranges::Position);
    type.Field("end", &LineShape::end).With(Ranges::Position);
    type.Field("flat", &LineShape::flat);
}

void LineShape::Draw(DrawList& list, const DrawView& view)
{
    const Transform& transform = GetTransform();
    const Vec3 from = transform.TransformPoint(start);
    const Vec3 to = transform.TransformPoint(end);
    const Vec3 normal = flat ? transform.Forward() : view.ToEye((from + to) / 2.0f);
    const Vec3 across = Normalized(glm::cross(Normalized(to - from), normal));
    const float halfWidth = thickness * UniformScale() / 2;
    // `across` is zero when both ends coincide or the line runs straight along the normal.
    if (halfWidth <= 0 || across == Vec3(0) || IsInvisible())
        return;

    const DrawVertex startLeft = Vertex(from - across * halfWidth, GetColor());
    const DrawVertex startRight = Vertex(from + across * halfWidth, GetColor());
    const DrawVertex endLeft = Vertex(to - across * halfWidth, EndColor());
    const DrawVertex endRight = Vertex(to + across * halfWidth, EndColor());
    BeginDraw(list);
    list.AddQuad(startLeft, endLeft, endRight, startRight);

    if (roundCaps) {
        // The line's direction without its part along the normal, so the caps keep facing along
        // the normal when the line tilts towards it.
        const Vec3 along = glm::cross(normal, across);
        const int segments = SegmentsFor(view, halfWidth, Math::Pi);
        AddCap(list, startLeft, startRight, -along, segments);
        AddCap(list, endLeft, endRight, along, segments);
    }
}

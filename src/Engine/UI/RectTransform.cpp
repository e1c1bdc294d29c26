/*
 * Keeps a rectangle's local position and stored bounds in step with its anchors, position, size,
 * pivot and margins. A setter first makes implied fields explicit, then changes its own and places
 * the rectangle again. Place stores the new bounds before it goes down to the children, because
 * they measure themselves against their parent. A local position set from outside takes the
 * opposite path and is turned back into the anchored position. The screen conversions at the end
 * of the public part work on the resulting world transform.
 */
#include "Engine/UI/RectTransform.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas.h"

#include <fmt/core.h>

namespace {

/// Along an axis that the anchors do not stretch, when content gives none.
constexpr float DefaultSize = 100;
constexpr float EdgeOnCosine = 1e-5f;
/// Of the parent's rectangle; a little beyond it reaches past its edges.
constexpr Range AnchorFractions{-10, 10};

constexpr std::pair<std::string_view, Anchors> NamedAnchors[] = {
    {"TopLeft", {{0, 1}, {0, 1}}},    {"Top", {{0.5f, 1}, {0.5f, 1}}},          {"TopRight", {{1, 1}, {1, 1}}},
    {"Left", {{0, 0.5f}, {0, 0.5f}}}, {"Center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"Right", {{1, 0.5f}, {1, 0.5f}}},
    {"BottomLeft", {{0, 0}, {0, 0}}}, {"Bottom", {{0.5f, 0}, {0.5f, 0}}},       {"BottomRight", {{1, 0}, {1, 0}}},
    {"TopRow", {{0, 1}, {1, 1}}},     {"MiddleRow", {{0, 0.5f}, {1, 0.5f}}},    {"BottomRow", {{0, 0}, {1, 0}}},
    {"LeftColumn", {{0, 0}, {0, 1}}}, {"MiddleColumn", {{0.5f, 0}, {0.5f, 1}}}, {"RightColumn", {{1, 0}, {1, 1}}},
    {"Fill", {{0, 0}, {1, 1}}},
};

Anchors AnchorsNamed(const std::string& name)
{
    for (const auto& [known, anchors] : NamedAnchors) {
        if (known == name)
            return anchors;
    }
    throw std::invalid_argument(fmt::format("there are no anchors named \"{}\"", name));
}

Anchors AnchorsAt(const Vec4& corners)
{
    return {{corners.x, corners.y}, {corners.z, corners.w}};
}

/// The line along which that point of the screen looks at a canvas.
std::optional<Ray> LineOfSight(const Canvas* canvas, Vec2 screenPoint)
{
    // Here world x and y serve as screen coordinates, so the line runs straight forward from the
    // point.
    if (!canvas || canvas->IsScreenOverlay())
        return Ray{Vec3(screenPoint, 0), Axis::Forward};
    const Ref<Camera> camera = canvas->ViewingCamera();
    return camera ? std::optional(camera->ScreenPointToRay(screenPoint)) : std::nullopt;
}

} // namespace

REGISTER_TYPE(RectTransform);

void Anchors::Describe(TypeBuilder<Anchors>& type)
{
    type.Field("min", &Anchors::min).With(AnchorFractions);
    type.Field("max", &Anchors::max).With(AnchorFractions);
    type.Shorthand(&AnchorsNamed);
    type.Shorthand(&AnchorsAt);
}

void RectTransform::Describe(TypeBuilder<RectTransform>& type)
{
    type.Base<Transform>();
    type.Field("anchors", &RectTransform::_anchors);
    type.Field("at", &RectTransform::_at).With(Ranges::Position);
    // Along an axis that the anchors stretch, what it adds to their span, which may be less than nothing.
    type.Field("size", &RectTransform::_size).With(Optional{}).With(Ranges::Position);
    // A fraction of its own rectangle, the middle of its anchors when unset; beyond 0 and 1 it only moves the
    // picture.
    type.Field("pivot", &RectTransform::_pivot).With(Optional{}).With(Ranges::Free);
    type.Field("margins", &RectTransform::_margins).With(Ranges::Position);
}

RectTransform* RectTransform::From(Transform* transform)
{
    return transform && transform->GetType().Is<RectTransform>() ? static_cast<RectTransform*>(transform) : nullptr;
}

RectTransform& RectTransform::Of(const Component& component)
{
    RectTransform* rect = From(&component.GetTransform());
    if (!rect)
        throw std::logic_error(component.Path() + " has no RectTransform");
    return *rect;
}

Rect RectTransform::GetRect() const
{
    // Before the first placing nothing is stored, so the bounds are worked out from the fields.
    return _placedRect ? *_placedRect : RectFromFields();
}

Vec2 RectTransform::Size() const
{
    return GetRect().Size();
}

void RectTransform::SetSize(int axis, float size)
{
    Vec2 sizeDelta = SizeDelta();
    // The size is stored relative to the anchors: 120 across an extent of 200 becomes -80.
    sizeDelta[axis] = size - AnchorExtent()[axis];
    SetSizeDelta(sizeDelta);
}

void RectTransform::SetSize(Vec2 size)
{
    SetSizeDelta(size - AnchorExtent());
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max)
{
    // Must come before the anchors change, since an unset size and pivot are derived from the old
    // ones.
    MakeExplicit();
    _anchors = {min, max};
    Place();
}

void RectTransform::SetPivot(Vec2 pivot)
{
    MakeExplicit();
    _pivot = pivot;
    Place();
}

Vec2 RectTransform::AnchoredPosition() const
{
    const Vec2 pivot = Pivot();
    // Margins shift the pivot as well as shrinking the rectangle: a left margin of 40 with a pivot
    // of 0.5 moves it 20 to the right.
    return _at + Vec2(_margins.x, _margins.y) * (1.0f - pivot) - Vec2(_margins.z, _margins.w) * pivot;
}

void RectTransform::SetAnchoredPosition(Vec2 position)
{
    MakeExplicit();
    _at = position;
    // A full Place is not needed, as the bounds are relative to the pivot and do not depend on the
    // position.
    MoveToAnchoredPosition();
}

Vec2 RectTransform::SizeDelta() const
{
    // The default applies per axis, where both anchors agree: "TopRow" without a size gets 0 along
    // x and 100 along y.
    const Vec2 implied = glm::mix(Vec2(0), Vec2(DefaultSize), glm::equal(_anchors.min, _anchors.max));
    return _size.value_or(implied) - Vec2(_margins.x + _margins.z, _margins.y + _margins.w);
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta)
{
    MakeExplicit();
    _size = sizeDelta;
    Place();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max)
{
    // Offsets of -10 and 30 with a pivot of 0.25 give a position of 0 and a size of 40.
    SetAnchoredPosition(min + (max - min) * Pivot());
    SetSizeDelta(max - min);
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screenPoint) const
{
    const Canvas* canvas = Canvas::RootOf(*this);
    const std::optional<Ray> sight = LineOfSight(canvas, screenPoint);
    if (!sight)
        return {};

    // Solves origin + x * right + y * up = the ray at some distance, which needs no z scale and survives shear.
    const Mat4& toWorld = LocalToWorld();
    // The negated direction as third column makes the third unknown the distance along the ray.
    const glm::mat3 axes{Vec3(toWorld[0]), Vec3(toWorld[1]), -sight->direction};
    // Measuring against the axes' lengths keeps the limit independent of scale, and the equality
    // also catches an axis scaled to 0, which could not be inverted.
    if (std::abs(glm::determinant(axes)) <= EdgeOnCosine * glm::length(axes[0]) * glm::length(axes[1]))
        return {};
    const Vec3 solved = glm::inverse(axes) * (sight->origin - Position());
    // An overlay canvas has no eye to be behind, so a negative distance is accepted there.
    const bool isBehindCamera = solved.z < 0 && canvas && !canvas->IsScreenOverlay();
    return isBehindCamera ? std::nullopt : std::optional(Vec2(solved));
}

Vec2 RectTransform::LocalToScreen(Vec2 localPoint) const
{
    const Vec3 world = TransformPoint(Vec3(localPoint, 0));
    const Canvas* canvas = Canvas::RootOf(*this);
    const Ref<Camera> camera = canvas ? canvas->ViewingCamera() : nullptr;
    // Without a camera, world x and y are taken as the screen point, matching LineOfSight for an
    // overlay.
    return camera ? camera->WorldToScreenPoint(world) : world;
}

void RectTransform::OnFieldsChanged()
{
    Transform::OnFieldsChanged();
    Place();
}

void RectTransform::OnCreate()
{
    Place();
}

void RectTransform::OnLocalPositionSet()
{
    // Without this, the class's own moves would come back here and make implied fields explicit.
    if (_isPlacing)
        return;
    MakeExplicit();
    // The margins have just been folded in and cleared, so this difference is the whole anchored
    // position.
    _at = Vec2(LocalPosition()) - AnchorPoint();
}

void RectTransform::OnAttached(Keep keep)
{
    // The anchored position must be taken from the kept pose before placing, or Place would move
    // the rectangle back to where its old fields say.
    if (keep == Keep::World)
        OnLocalPositionSet();
    Place();
}

Vec2 RectTransform::AnchorExtent() const
{
    const RectTransform* parent = ParentRect();
    return parent ? parent->Size() * (_anchors.max - _anchors.min) : Vec2();
}

Vec2 RectTransform::AnchorPoint() const
{
    const RectTransform* parent = ParentRect();
    if (!parent)
        return {};
    const Rect area = parent->GetRect();
    // The pivot's fraction also picks the point between the anchors: over a parent from -100 to
    // 100, "Fill" with a pivot of 0.25 counts from -50.
    return area.Min() + area.Size() * glm::mix(_anchors.min, _anchors.max, Pivot());
}

Rect RectTransform::RectFromFields() const
{
    const Vec2 size = AnchorExtent() + SizeDelta();
    const Vec2 min = -size * Pivot();
    return {min.x, min.y, size.x, size.y};
}

void RectTransform::MakeExplicit()
{
    // The order matters: position and size still read the margins, which may be cleared only after
    // both have absorbed them. A second call changes nothing.
    _at = AnchoredPosition();
    _size = SizeDelta();
    _pivot = Pivot();
    _margins = {};
}

void RectTransform::MoveToAnchoredPosition()
{
    const Vec3 position(AnchorPoint() + AnchoredPosition(), LocalPosition().z);
    if (position == LocalPosition())
        return;
    _isPlacing = true;
    SetLocalPosition(position);
    _isPlacing = false;
}

void RectTransform::Place()
{
    // With no rectangle above it, the local position stays as it is.
    if (ParentRect())
        MoveToAnchoredPosition();

    const Rect rect = RectFromFields();
    // Stored before the children are placed, because they read it through GetRect. Equal bounds
    // end the descent here.
    const std::optional<Rect> before = std::exchange(_placedRect, rect);
    if (before == rect)
        return;
    // By index, since a handler of a child's resizing may add others.
    for (int i = 0; i < ChildCount(); ++i) {
        if (RectTransform* child = From(&Child(i)))
            child->Place();
    }
    // Raised after the children are in place, so handlers see them settled. A new pivot alone
    // shifts the bounds without changing the size, and raises nothing here.
    if (!before || before->Size() != rect.Size())
        Resized.Raise();
}

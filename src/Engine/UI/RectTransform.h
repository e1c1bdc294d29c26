#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Math/Rect.h"
#include "Engine/Scene/Transform.h"

#include <optional>

/// The part of its parent that a rectangle holds on to, in fractions from the bottom left.
///
/// Content names a place ("Center", "TopLeft", "Bottom"...), a band along the parent ("TopRow", "MiddleRow",
/// "BottomRow", "LeftColumn", "MiddleColumn", "RightColumn") or "Fill", or writes `[minX, minY, maxX, maxY]`.
struct Anchors {
    static void Describe(TypeBuilder<Anchors>& type);

    Vec2 min{0.5f};
    Vec2 max{0.5f};
};

/// The transform of everything on a canvas: a rectangle that follows its parent's.
///
///     { "anchors": "TopRight", "at": [-40, -40], "size": [120, 120] }
///     { "anchors": "BottomRow", "size": [0, 300], "margins": [40, 0, 40, 0] }
///
/// "size" is added to the anchors' own extent, and "margins" (left, bottom, right, top) are then taken from it.
/// Unless content gives a "pivot", it is the middle of the anchors, so that a rectangle anchored to an edge lies
/// inside that edge. Under another rectangle, "at" takes the place of the x and y of "position".
class RectTransform final : public Transform {
public:
    static void Describe(TypeBuilder<RectTransform>& type);

    /// Canvas units across, for what content sizes on a canvas: a screen is a few thousand of them.
    static constexpr Range Sizes{0, 10000};

    /// Null for a plain transform.
    static RectTransform* From(Transform* transform);
    /// That of the component's object. Throws `std::logic_error` when it has a plain transform.
    static RectTransform& Of(const Component& component);

    /// In its own space, whose origin is the pivot.
    Rect GetRect() const;
    Vec2 Size() const;
    /// Along x (0) or y (1), whatever the anchors.
    void SetSize(int axis, float size);
    void SetSize(Vec2 size);

    Vec2 AnchorMin() const { return _anchors.min; }
    Vec2 AnchorMax() const { return _anchors.max; }
    void SetAnchors(Vec2 min, Vec2 max);

    /// What it turns and scales about, in fractions of itself.
    Vec2 Pivot() const { return _pivot.value_or((_anchors.min + _anchors.max) / 2.0f); }
    void SetPivot(Vec2 pivot);

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    /// How much larger it is than the anchors' extent.
    Vec2 SizeDelta() const;
    void SetSizeDelta(Vec2 sizeDelta);

    /// From the lower anchor to the bottom left corner, and from the upper anchor to the top right one.
    Vec2 OffsetMin() const { return AnchoredPosition() - SizeDelta() * Pivot(); }
    Vec2 OffsetMax() const { return OffsetMin() + SizeDelta(); }
    void SetOffsetMin(Vec2 min) { SetOffsets(min, OffsetMax()); }
    void SetOffsetMax(Vec2 max) { SetOffsets(OffsetMin(), max); }
    void SetOffsets(Vec2 min, Vec2 max);

    /// Where a point of the screen lies in its own space; nothing when it is seen edge-on or not at all.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const;
    /// Where a point of its own space is on the screen.
    Vec2 LocalToScreen(Vec2 localPoint) const;

    void OnFieldsChanged() override;

    /// Its size has changed, by whatever cause.
    Event<> Resized;

private:
    void OnCreate() override;
    void OnLocalPositionSet() override;
    void OnAttached(Keep keep) override;

    RectTransform* ParentRect() const { return From(Parent().Get()); }
    /// How far apart the anchors are, in the parent's space.
    Vec2 AnchorExtent() const;
    /// What the anchored position counts from, in the parent's space.
    Vec2 AnchorPoint() const;
    Rect RectFromFields() const;
    /// Turns what content left implied into plain values, so that setting one of them changes no other.
    void MakeExplicit();
    void MoveToAnchoredPosition();
    /// Brings the local position, and all that lies below, into line with the fields.
    void Place();

    Anchors _anchors;
    Vec2 _at;
    std::optional<Vec2> _size;
    std::optional<Vec2> _pivot;
    Vec4 _margins;
    std::optional<Rect> _placedRect;
    bool _isPlacing = false;
};

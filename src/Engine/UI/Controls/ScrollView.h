#pragma once

#include "Engine/UI/Events/PointerHandlers.h"
#include "Engine/UI/RectTransform.h"

/// A window on a larger "content", one of its children, which follows a finger, coasts after a flick and springs
/// back from beyond its ends. It needs a graphic, even a clear one, for touches to land on between the items.
class ScrollView final : public Component, public PointerHandler, public DragHandler {
public:
    static void Describe(TypeBuilder<ScrollView>& type);

    /// How far it has scrolled right and down from the content's top left corner, in canvas units.
    Vec2 Scroll() const;
    /// Zero along an axis where all the content fits.
    Vec2 MaxScroll() const;
    /// Goes there at once, or as near as the ends allow, and stays.
    void ScrollTo(Vec2 scroll);

private:
    struct Drag {
        int fingerId = 0;
        /// The scroll at which the finger would be over this object's pivot.
        Vec2 origin;
        /// The scroll a frame ago.
        Vec2 previous;
    };

    void OnPointerDown(const PointerEvent& /*event*/) override { _velocity = {}; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void Check() const;

    bool IsDraggedBy(const PointerEvent& event) const { return _drag && _drag->fingerId == event.fingerId; }
    /// Where the finger is, along the directions in which moving it scrolls further.
    std::optional<Vec2> Pull(const PointerEvent& event) const;
    Vec2 WithinEnds(Vec2 scroll) const { return glm::clamp(scroll, Vec2(0), MaxScroll()); }
    /// In this object's space.
    Rect ContentRect() const;
    void PlaceContent(Vec2 scroll);
    void Coast(float deltaTime);

    Ref<RectTransform> _content;
    bool _horizontal = false;
    bool _vertical = true;
    std::optional<Drag> _drag;
    Vec2 _velocity;
};

#pragma once

#include "Engine/Core/Math/Vector.h"

/// One finger's dealings with the UI. Positions are screen pixels.
struct PointerEvent {
    int fingerId = 0;
    Vec2 position;
    /// Its movement since the frame before.
    Vec2 delta;
    Vec2 pressPosition;
};

/// For a component that takes presses. A press goes to the nearest object with an enabled handler, from the graphic
/// under the finger upwards, and to all the handlers there.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// The press is over: the finger has lifted, been cancelled, or begun to drag another object.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After the up, when the finger lifted over the object that it pressed.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

protected:
    ~PointerHandler() = default;
};

/// For a component that follows a finger once it has moved a little way. It is found as a `PointerHandler` is.
class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

protected:
    ~DragHandler() = default;
};

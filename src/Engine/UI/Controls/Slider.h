#pragma once

#include "Engine/UI/Controls/Control.h"

/// A value from 0 at the left to 1 at the right, which jumps to a press and follows the finger.
///
/// The "fill" and the "handle" are both optional. Each moves within its parent by its anchors, and the finger is
/// measured along the handle's parent, else along the slider itself.
class Slider final : public Control, public DragHandler {
public:
    static void Describe(TypeBuilder<Slider>& type);

    float GetValue() const { return _value; }
    /// Held within 0 and 1.
    void SetValue(float value);
    /// The same without `ValueChanged`, for showing a value that is kept elsewhere.
    void SetValueSilently(float value);

    void OnFieldsChanged() override { SetValueSilently(_value); }

    Event<float> ValueChanged;
    /// A finger has taken hold of it, and will change the value next; that finger has let go.
    Event<const PointerEvent&> Grabbed;
    Event<const PointerEvent&> Released;

private:
    void OnCreate() override { SetValueSilently(_value); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    const RectTransform& Track() const;

    float _value = 0;
    Ref<RectTransform> _fill;
    Ref<RectTransform> _handle;
};

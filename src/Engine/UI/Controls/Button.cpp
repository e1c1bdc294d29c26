/*
 * Runs a click, from a pointer or from code, through one input check, and shrinks the button's
 * graphics by distortion while it is pressed.
 */
#include "Engine/UI/Controls/Button.h"

#include "Engine/Core/Math/Math.h"
#include "Engine/Scene/SceneObject.h"

REGISTER_TYPE(Button);

void Button::Describe(TypeBuilder<Button>& type)
{
    type.Base<Control>();
    type.Field("onClick", &Button::_onClick);
    // A button pressed to nothing could not be seen to be held.
    type.Field("pressedScale", &Button::_pressedScale).With(Range{0.1, 10});
    type.Method("Click", &Button::Click);
}

void Button::Click()
{
    if (!AcceptsInput())
        return;
    _onClick.Invoke();
    Clicked.Raise();
}

void Button::Modify(CanvasState& state, const DrawView& view) const
{
    Control::Modify(state, view);

    // Halfway through the release, a pressed scale of 0.95 gives 0.975.
    const float scale = Math::Lerp(1.0f, _pressedScale, PressDepth());
    if (scale == 1)
        return;
    const RectTransform& rect = GetRectTransform();
    const Vec3 center = rect.TransformPoint({rect.GetRect().Center(), 0});
    // The shift keeps the centre still: at 200 with a scale of 0.95, 10 + 190 is 200 again.
    state.distortion = state.distortion.value_or(Mat4(1)) * Compose(center * (1 - scale), Quat(), Vec3(scale));
}

void Button::OnPointerClick(const PointerEvent& event)
{
    if (IsOperatedBy(event))
        Click();
}

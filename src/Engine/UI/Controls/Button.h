#pragma once

#include "Engine/Reflection/EventList.h"
#include "Engine/UI/Controls/Control.h"

/// A control that is clicked. It seems to sink while it is held.
class Button final : public Control {
public:
    static void Describe(TypeBuilder<Button>& type);

    /// Makes the calls that content wired to "onClick" and raises `Clicked`, if it accepts input.
    void Click();

    void Modify(CanvasState& state, const DrawView& view) const override;

    Event<> Clicked;

private:
    void OnPointerClick(const PointerEvent& event) override;

    EventList _onClick;
    float _pressedScale = 0.95f;
};

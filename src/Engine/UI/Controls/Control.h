#pragma once

#include "Engine/UI/CanvasModifier.h"
#include "Engine/UI/Events/PointerHandlers.h"
#include "Engine/UI/RectTransform.h"

/// The base of what the player operates. All the graphics on and under its object darken while it is held and grey
/// while it is not interactable; their own colours and transforms are never touched.
class Control : public CanvasModifier, public PointerHandler {
public:
    static void Describe(TypeBuilder<Control>& type);

    RectTransform& GetRectTransform() const { return RectTransform::Of(*this); }

    /// Its own flag.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    /// It is enabled and interactable, and so is every canvas group above it.
    bool AcceptsInput() const;
    bool IsPressed() const { return _isPressed; }

    void Modify(CanvasState& state, const DrawView& view) const override;

protected:
    /// A subclass that overrides these calls them.
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDisable() override;

    /// Whether the event belongs to the press that it took. It takes one finger at a time, and none that came down
    /// while it accepted no input.
    bool IsOperatedBy(const PointerEvent& event) const { return _finger == event.fingerId; }

    /// 1 while it is held, and then back to 0 in a moment.
    float PressDepth() const;

private:
    bool _interactable = true;
    Color _pressedTint{0.85f, 0.85f, 0.85f};
    Color _disabledTint{0.55f, 0.55f, 0.62f};
    std::optional<int> _finger;
    bool _isPressed = false;
    std::optional<double> _releaseTime;
};

#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/Events/PointerHandlers.h"

/// Tells of a touch on the graphic of its object as soon as it lands, without waiting for a click.
class InputDownOverGraphic final : public Component, public PointerHandler {
public:
    Event<> Down;

private:
    void OnPointerDown(const PointerEvent& /*event*/) override { Down.Raise(); }
};

#pragma once

#include "Engine/UI/CanvasModifier.h"

/// Cuts the graphics on and under its object to the upright box around its rectangle, for the eye and for touches.
class RectMask final : public CanvasModifier {
public:
    static void Describe(TypeBuilder<RectMask>& type);

    void Modify(CanvasState& state, const DrawView& view) const override;
};

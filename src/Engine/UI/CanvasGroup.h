#pragma once

#include "Engine/UI/CanvasModifier.h"

/// Fades, disables or lets touches through everything on and under its object. Nested groups combine.
class CanvasGroup final : public CanvasModifier {
public:
    static void Describe(TypeBuilder<CanvasGroup>& type);

    float Alpha() const { return _alpha; }
    /// Held within 0 and 1. What has faded away still takes touches.
    void SetAlpha(float alpha);

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

    void Modify(CanvasState& state, const DrawView& view) const override;

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

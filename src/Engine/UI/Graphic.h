#pragma once

#include "Engine/Core/Math/Color.h"
#include "Engine/UI/Layout/LayoutSource.h"
#include "Engine/UI/RectTransform.h"

class DrawList;
struct DrawState;

/// The base of what a canvas draws and a finger can land on. Its object needs a `RectTransform`.
class Graphic : public Component, public LayoutSource {
public:
    static void Describe(TypeBuilder<Graphic>& type);

    RectTransform& GetRectTransform() const { return RectTransform::Of(*this); }

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// Whether its rectangle stops touches, however transparent it is. Images do by default; texts do not.
    bool IsRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool isTarget) { _raycastTarget = isTarget; }

    /// Adds its triangles in its own space. It sets `state` on the list, with its own texture, and multiplies
    /// its own colour by `tint`.
    virtual void Draw(DrawList& list, DrawState state, Color tint) const = 0;

private:
    Color _color = Color::White;
    bool _raycastTarget = true;
};

#pragma once

#include "Engine/Graphics/Drawable.h"
#include "Engine/Graphics/Images/Sprite.h"

/// What particles, ribbons, shapes and sprites share: how they blend and what can hide them.
class VisualEffect : public Drawable {
public:
    static void Describe(TypeBuilder<VisualEffect>& type);

    bool IsScreenOverlay() const final { return screenOverlay; }

    BlendMode blend = BlendMode::Alpha;
    /// Off for what must show through meshes, such as a gauge.
    bool depthTest = true;
    /// On for an effect under an overlay canvas, where world positions are screen pixels.
    bool screenOverlay = false;

protected:
    /// Readies the list for its triangles and returns the sprite's place in its texture. No sprite is plain white.
    Rect BeginDraw(DrawList& list, Ref<Sprite> sprite = {}) const;

    static DrawVertex Vertex(Vec3 position, Color32 color, Vec2 uv = {}) { return {position, uv, color, {}}; }

    /// The one factor by which its transform scales widths and sizes: that of the longest axis.
    float UniformScale() const;
};

#pragma once

#include "Engine/Graphics/Effects/VisualEffect.h"

/// A sprite in the world, in its object's xy plane and as large as the sprite's pixels per unit make it.
class SpriteRenderer final : public VisualEffect {
public:
    static void Describe(TypeBuilder<SpriteRenderer>& type);

    void Draw(DrawList& list, const DrawView& view) override;

    Ref<Sprite> sprite;
    Color color = Color::White;
    /// Turns it to the camera, whatever its object's rotation.
    bool facesCamera = false;
};

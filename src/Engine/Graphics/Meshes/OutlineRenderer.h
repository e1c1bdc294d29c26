#pragma once

#include "Engine/Graphics/Meshes/MeshRenderer.h"

/// Draws a line around what other renderers draw, so it needs no mesh or bones of its own. The "_Color" of its
/// property block replaces its colour.
class OutlineRenderer final : public Renderer {
public:
    static void Describe(TypeBuilder<OutlineRenderer>& type);

    void Submit(MeshQueue& queue) const override;

    /// Left empty, they are all the mesh renderers under its parent when it is created.
    std::vector<Ref<MeshRenderer>> sources;
    Color color = Color::White;
    /// In world units.
    float width = 0.05f;

private:
    void OnCreate() override;
};

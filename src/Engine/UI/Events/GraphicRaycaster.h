#pragma once

#include "Engine/Core/Math/Vector.h"
#include "Engine/Scene/Component.h"

class Graphic;

/// Lets touches land on the canvas on its object. While it is disabled, they pass through.
class GraphicRaycaster final : public Component {
public:
    static void Describe(TypeBuilder<GraphicRaycaster>& type);

    /// The topmost graphic that takes a touch there, on any canvas.
    static Ref<Graphic> Raycast(Vec2 screenPoint);

private:
    void OnEnable() override;
    void OnDisable() override;
};

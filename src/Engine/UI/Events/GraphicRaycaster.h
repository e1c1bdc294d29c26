#pragma once

#include "Engine/Core/Math/Vector.h"
#include "Engine/Scene/Component.h"

class Graphic;

/// Lets touches land on the canvas on its object. While it is disabled, they pass through. A graphic goes by the
/// nearest one above it.
class GraphicRaycaster final : public Component {
public:
    static void Describe(TypeBuilder<GraphicRaycaster>& type);

    /// The topmost graphic that takes a touch there, on any canvas that is seen on the screen.
    static Ref<Graphic> Raycast(Vec2 screenPoint);
};

#pragma once

#include "Engine/Graphics/Camera.h"

/// Keeps its element of an overlay canvas above a scene object. While the object is out of sight, the element waits at
/// the screen's edge with its foot towards it.
class UITargetMarker final : public Component {
public:
    static void Describe(TypeBuilder<UITargetMarker>& type);

    Ref<Camera> MainCamera();

    Ref<Transform> target;
    /// A child that stays upright.
    Ref<Transform> fixedPart;
    float yWorldOffset = 1.5f;
    float yScreenOffset = 150;
    /// Pixels kept from the sides, and from the bottom and top.
    Vec2 margin;

private:
    void OnLateUpdate() override;

    Ref<Camera> _mainCamera;
};

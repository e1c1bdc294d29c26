#pragma once

#include "Engine/Graphics/Camera.h"

namespace PlinkardTools::Menus {

/// Marks a base camera that the overlay camera is stacked on, whether or not it is the main camera.
class MainCameraTag final : public Component {
public:
    static void Describe(TypeBuilder<MainCameraTag>& type);

    Ref<Camera> GetCamera() const { return GetComponent<Camera>(); }

private:
    void OnEnable() override;
};

} // namespace PlinkardTools::Menus

#pragma once

#include "Engine/Graphics/Camera.h"

namespace PlinkardTools::Menus {

/// The camera that menus and UI feedback are drawn through, on top of the scene's. It survives scene loads, and a
/// new one destroys the one before it.
class ScreenSpaceCamera final : public Component {
public:
    static void Describe(TypeBuilder<ScreenSpaceCamera>& type);

    static Ref<ScreenSpaceCamera> Instance() { return _instance; }
    static bool Exists() { return static_cast<bool>(_instance); }

    Ref<Camera> GetCamera() const { return GetComponent<Camera>(); }
    void SetOverlay() { GetCamera()->renderType = CameraRenderType::Overlay; }
    void SetBase() { GetCamera()->renderType = CameraRenderType::Base; }

    /// Makes it an overlay of that camera. False, with nothing done, if it is already or that is no base camera.
    bool StackOn(Camera& base);

private:
    void OnCreate() override;

    static inline Ref<ScreenSpaceCamera> _instance;
};

} // namespace PlinkardTools::Menus

#pragma once

#include "Engine/Graphics/Camera.h"
#include "PlinkardTools/TouchInput/BaseTouchInput.h"

namespace PlinkardTools::MobileDebugger {

/// A free camera for recording: a held finger pans it and a swipe turns it a step. It makes itself the main camera.
class UACam final : public TouchInput::BaseTouchInput {
public:
    static void Describe(TypeBuilder<UACam>& type);

    Ref<Camera> cam;
    float panSensitivity = 1;
    float rotateSensitivity = 1;
    /// Degrees.
    float rotatestep = 10;

private:
    void OnUpdate() override;

    void OnDown(const TouchInput::FingerTouch& /*finger*/) override {}
    void OnHeld(const TouchInput::FingerTouch& finger) override;
    void OnUp(const TouchInput::FingerTouch& /*finger*/) override {}
    void OnTap(const TouchInput::FingerTouch& /*finger*/) override {}
    void OnSwipe(const TouchInput::SwipeInfo& swipe) override;
};

} // namespace PlinkardTools::MobileDebugger

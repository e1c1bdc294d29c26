#pragma once

#include "Engine/Scene/Component.h"
#include "PlinkardTools/TouchInput/FingerTouch.h"
#include "PlinkardTools/TouchInput/SwipeInfo.h"

namespace PlinkardTools::TouchInput {

/// A component that hears of touches while it is enabled, for which a `TouchInputHandler` must exist. A subclass that
/// overrides `OnEnable` or `OnDisable` calls the one here.
class BaseTouchInput : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnDown(const FingerTouch& finger) = 0;
    virtual void OnHeld(const FingerTouch& finger) = 0;
    virtual void OnUp(const FingerTouch& finger) = 0;
    virtual void OnTap(const FingerTouch& finger) = 0;
    virtual void OnSwipe(const SwipeInfo& swipe) = 0;
};

} // namespace PlinkardTools::TouchInput

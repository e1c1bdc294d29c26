#pragma once

#include "Engine/Scene/SceneObject.h"
#include "PlinkardTools/TouchInput/BaseTouchInput.h"

#include <map>

namespace PlinkardTools::TouchInput {

/// A receiver to learn from: it shows a panel of figures for each finger, flashes at a tap and logs swipes.
class InputExample final : public BaseTouchInput {
public:
    static void Describe(TypeBuilder<InputExample>& type);

    /// Its first four children are texts.
    Ref<Transform> panelTemplate;
    Ref<Transform> container;
    Ref<SceneObject> tapdislay;

private:
    void OnDown(const FingerTouch& finger) override;
    void OnHeld(const FingerTouch& finger) override;
    void OnUp(const FingerTouch& finger) override;
    void OnTap(const FingerTouch& finger) override;
    void OnSwipe(const SwipeInfo& swipe) override;

    static void LogInputInfo(const FingerTouch& finger, const Transform& panel);
    void DropPanel(int fingerId);

    std::map<int, Ref<Transform>> _panels;
};

} // namespace PlinkardTools::TouchInput

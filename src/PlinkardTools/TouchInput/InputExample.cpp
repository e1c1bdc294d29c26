/*
 * Shows how to receive touches: a panel is made when a finger goes down, refreshed while it is
 * held and destroyed when it lifts. The panels are kept by finger id, which ties the three events
 * together. Taps and swipes need no such state.
 */
#include "PlinkardTools/TouchInput/InputExample.h"

#include "Engine/Core/Text/Format.h"
#include "Engine/Engine.h"
#include "Engine/UI/Text/Text.h"

namespace PlinkardTools::TouchInput {

REGISTER_TYPE(InputExample);

void InputExample::Describe(TypeBuilder<InputExample>& type)
{
    type.Field("panelTemplate", &InputExample::panelTemplate).With(Required{});
    // With none, the panels go to the root of the scene.
    type.Field("container", &InputExample::container).With(Optional{});
    type.Field("tapdislay", &InputExample::tapdislay).With(Required{});
}

void InputExample::OnDown(const FingerTouch& finger)
{
    // A panel left under this id, say from a touch whose end was not heard, would lose its entry
    // to the new one and stay in the scene.
    DropPanel(finger.id);
    const auto panel = Instantiate(panelTemplate, container);
    _panels[finger.id] = panel;
    LogInputInfo(finger, *panel);
}

void InputExample::OnHeld(const FingerTouch& finger)
{
    // A finger that went down before this was enabled has no panel, and is ignored.
    if (const auto panel = _panels.find(finger.id); panel != _panels.end())
        LogInputInfo(finger, *panel->second);
}

void InputExample::OnUp(const FingerTouch& finger)
{
    DropPanel(finger.id);
}

void InputExample::OnTap(const FingerTouch& /*finger*/)
{
    constexpr float FlashSeconds = 0.1f;
    Destroy(Instantiate(tapdislay, GetTransform()), FlashSeconds);
}

void InputExample::OnSwipe(const SwipeInfo& swipe)
{
    Log::Info("Swipe Detected! Direction : {}, Angle : {}, Length : {}", EnumName(swipe.direction),
              Format::Number(swipe.angle), Format::Number(swipe.length));
}

void InputExample::LogInputInfo(const FingerTouch& finger, const Transform& panel)
{
    // The order is that of the template's children: id, over UI or not, distance from the start,
    // and time held.
    const std::array lines{Format::Number(finger.id), Format::Number(finger.isOverUI),
                           Format::Number(glm::length(finger.diff()), "0.00"),
                           Format::Number(finger.holdDuration, "0.00")};
    for (int i = 0; i < std::ssize(lines); ++i)
        panel.Child(i).GetComponent<Text>()->SetText(lines[i]);
}

void InputExample::DropPanel(int fingerId)
{
    // Extracting removes the entry and hands it over in one step. It is empty for an unknown id,
    // and the second test skips a panel that is already gone.
    if (const auto panel = _panels.extract(fingerId); panel && panel.mapped())
        Destroy(panel.mapped()->GetSceneObject());
}

} // namespace PlinkardTools::TouchInput

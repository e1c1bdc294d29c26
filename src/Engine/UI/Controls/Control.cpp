#include "Engine/UI/Controls/Control.h"

#include "Engine/Core/Math/Math.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/CanvasGroup.h"

REGISTER_TYPE(Control);

namespace {

/// How long it takes to come back up, in real seconds: menus work while the game stands still.
constexpr float RiseTime = 0.12f;

} // namespace

void Control::Describe(TypeBuilder<Control>& type)
{
    type.Field("interactable", &Control::_interactable);
    type.Field("pressedTint", &Control::_pressedTint);
    type.Field("disabledTint", &Control::_disabledTint);
    type.Method("SetInteractable", &Control::SetInteractable).Parameter("interactable");
}

bool Control::AcceptsInput() const
{
    if (!_interactable || !IsActiveAndEnabled())
        return false;
    for (Ref<Transform> at = GetTransform(); at; at = at->Parent()) {
        const Ref<CanvasGroup> group = at->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->IsInteractable())
            return false;
    }
    return true;
}

void Control::Modify(CanvasState& state, const DrawView& /*view*/) const
{
    // Its own flag only: a menu that shuts its group while it slides in or out must not flash grey.
    state.tint = state.tint * (_interactable ? Math::Lerp(Color::White, _pressedTint, PressDepth()) : _disabledTint);
}

void Control::OnPointerDown(const PointerEvent& event)
{
    if (_isPressed)
        return;
    _isPressed = AcceptsInput();
    _finger = _isPressed ? std::optional(event.fingerId) : std::nullopt;
}

void Control::OnPointerUp(const PointerEvent& event)
{
    if (IsOperatedBy(event) && std::exchange(_isPressed, false))
        _releaseTime = Time::UnscaledNow();
}

void Control::OnDisable()
{
    _finger.reset();
    _isPressed = false;
    _releaseTime.reset();
}

float Control::PressDepth() const
{
    if (_isPressed)
        return 1;
    return _releaseTime ? 1 - Math::Clamp01(static_cast<float>(Time::UnscaledNow() - *_releaseTime) / RiseTime) : 0;
}

#include "Engine/UI/Events/EventSystem.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/System/Screen.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/FrameLoop.h"
#include "Engine/UI/Events/GraphicRaycaster.h"
#include "Engine/UI/Graphic.h"

#include <algorithm>

REGISTER_TYPE(EventSystem);

const FrameSystem EventSystem::_system(FramePhase::PointerEvents, &EventSystem::DispatchTouches);

namespace {

/// How far a finger may wander and still be tapping, as a share of the screen's width.
constexpr float DragThreshold = 0.02f;

std::vector<Ref<EventSystem>> enabledSystems;

template <class Handler>
Handler* AsEnabled(Component& component)
{
    return component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

/// The nearest object with such a handler, from the graphic upwards.
template <class Handler>
Ref<SceneObject> FindTaker(Ref<Graphic> graphic)
{
    if (!graphic)
        return {};
    for (Ref<Transform> at = graphic->GetTransform(); at; at = at->Parent()) {
        for (const auto& component : at->GetSceneObject().Components()) {
            if (AsEnabled<Handler>(*component))
                return at->GetSceneObject();
        }
    }
    return {};
}

template <class Handler>
void Send(Ref<SceneObject> taker, void (Handler::*handle)(const PointerEvent&), const PointerEvent& event)
{
    // By index, since a handler may add components.
    for (std::size_t i = 0; taker && i < taker->Components().size(); ++i) {
        Component& component = *taker->Components()[i];
        if (Handler* handler = AsEnabled<Handler>(component))
            Log::Guard(&component, [&] { (handler->*handle)(event); });
    }
}

} // namespace

Ref<EventSystem> EventSystem::Current()
{
    return enabledSystems.empty() ? Ref<EventSystem>() : enabledSystems.front();
}

bool EventSystem::IsPointerOverUI(Vec2 screenPoint)
{
    return static_cast<bool>(GraphicRaycaster::Raycast(screenPoint));
}

void EventSystem::OnEnable()
{
    enabledSystems.emplace_back(this);
}

void EventSystem::OnDisable()
{
    std::erase(enabledSystems, Ref(this));
    for (const Finger& finger : std::exchange(_fingers, {}))
        Release(finger, false);
}

void EventSystem::DispatchTouches()
{
    for (const Touch& touch : Input::Touches()) {
        if (const Ref<EventSystem> system = Current())
            system->Dispatch(touch);
    }
}

void EventSystem::Dispatch(const Touch& touch)
{
    // The finger is off the list while its handlers run, since one of them may disable this system.
    Finger finger;
    const auto known = std::ranges::find(_fingers, touch.fingerId, [](const Finger& f) { return f.event.fingerId; });
    if (known != _fingers.end()) {
        finger = *known;
        _fingers.erase(known);
    } else if (touch.phase != TouchPhase::Began) {
        return;
    }

    finger.event.fingerId = touch.fingerId;
    finger.event.position = touch.position;
    finger.event.delta = touch.delta;
    if (touch.phase == TouchPhase::Began)
        Press(finger);
    else if (touch.delta != Vec2(0))
        Move(finger);

    if (touch.phase == TouchPhase::Ended)
        Release(finger, true);
    else if (touch.phase == TouchPhase::Canceled || !IsActiveAndEnabled())
        Release(finger, false);
    else
        _fingers.push_back(finger);
}

void EventSystem::Press(Finger& finger)
{
    const Ref<Graphic> graphic = GraphicRaycaster::Raycast(finger.event.position);
    finger.event.pressPosition = finger.event.position;
    finger.pressed = FindTaker<PointerHandler>(graphic);
    finger.dragged = FindTaker<DragHandler>(graphic);
    _lastPressed = finger.pressed;
    Send(finger.pressed, &PointerHandler::OnPointerDown, finger.event);
}

void EventSystem::Move(Finger& finger)
{
    if (!finger.dragged)
        return;
    if (!finger.isDragging) {
        if (glm::distance(finger.event.position, finger.event.pressPosition) < DragThreshold * Screen::Size().x)
            return;
        finger.isDragging = true;
        // Scrolling a list must not click the button that the finger happened to land on.
        if (finger.pressed != finger.dragged)
            Send(std::exchange(finger.pressed, {}), &PointerHandler::OnPointerUp, finger.event);
        Send(finger.dragged, &DragHandler::OnBeginDrag, finger.event);
    }
    Send(finger.dragged, &DragHandler::OnDrag, finger.event);
}

void EventSystem::Release(const Finger& finger, bool mayClick)
{
    // Decided first, since an up handler may move or hide what was pressed.
    const bool isClick = mayClick && finger.pressed &&
                         FindTaker<PointerHandler>(GraphicRaycaster::Raycast(finger.event.position)) == finger.pressed;
    Send(finger.pressed, &PointerHandler::OnPointerUp, finger.event);
    if (isClick)
        Send(finger.pressed, &PointerHandler::OnPointerClick, finger.event);
    if (finger.isDragging)
        Send(finger.dragged, &DragHandler::OnEndDrag, finger.event);
}

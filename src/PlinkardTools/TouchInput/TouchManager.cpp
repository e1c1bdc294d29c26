/*
 * Sorts each frame's touches into presses, holds, releases, taps, swipes, quick movements, pinches
 * and turns. `UpdateTouch` ages the running swipe, then either takes the two-finger path or passes
 * touches to `Process`, which keeps a finger in the slot numbered by its id and calls `OnDown`,
 * `OnHeld` or `OnUp`. Slots carry a finger from frame to frame, while one swipe, its timer and the
 * move flag are shared by all fingers. It must run once a frame, because hold and swipe times
 * advance by that frame's length.
 */
#include "PlinkardTools/TouchInput/TouchManager.h"

#include "Engine/Core/System/Screen.h"
#include "Engine/Engine.h"
#include "Engine/UI/Events/EventSystem.h"
#include "PlinkardTools/TouchInput/PinchDetector.h"

namespace PlinkardTools::TouchInput {

bool TouchManager::IsPointerOverUI()
{
    return EventSystem::IsPointerOverUI(Input::PointerPosition());
}

// The zone and the number of slots are taken over here, so later changes to those settings do not
// alter them; `SetRectZone` moves the zone. A negative finger count becomes 0 slots.
TouchManager::TouchManager(Ref<TouchManagerSettings> settings)
    : _settings(settings), _zone(settings->touchRectArea), _slots(std::max(settings->MaxSimultaneousTouch, 0))
{}

void TouchManager::UpdateTouch()
{
    const auto touches = Input::Touches();
    // DOUBLE outlasts the lifting of a finger, so that without the override the one left over is
    // not taken for a single touch in that same frame.
    if (_state != TouchState::DOUBLE)
        _state = touches.empty() ? TouchState::NONE : touches.size() == 1 ? TouchState::SINGLE : TouchState::DOUBLE;

    RunSwipeTimer();

    if (_state != TouchState::SINGLE && !_settings->overrideDoubleTouchMode) {
        if (_state == TouchState::DOUBLE && _settings->useTwoFingerTouch)
            UpdateTwoFingers();
        if (touches.size() <= 1)
            _state = TouchState::NONE;
        return;
    }

    const int slotCount = static_cast<int>(_slots.size());
    // The setting may have changed since the slots were made, so the smaller of the two limits
    // holds.
    const int count = std::min({slotCount, _settings->MaxSimultaneousTouch, static_cast<int>(touches.size())});
    for (int i = 0; i < count; ++i) {
        const Touch& touch = touches[i];
        if (touch.fingerId >= 0 && touch.fingerId < slotCount && !Process(touch, _slots[touch.fingerId]))
            return;
    }
}

Rect TouchManager::InputRect() const
{
    return Rect::FromCorners(_zone.Min() * Screen::Size(), _zone.Max() * Screen::Size());
}

bool TouchManager::IsTouchInRectZone(Vec2 pos) const
{
    // The inverse flag flips the test: inside counts when it is off, outside when it is on.
    return !_settings->useRectZone || InputRect().Contains(pos) != _settings->touchZoneInverse;
}

void TouchManager::ActivateMoveTypes()
{
    _settings->useMoveType = true;
    SetSensitivity(_settings->moveTypeSensitivity);
}

void TouchManager::SetSensitivity(float sensitivity)
{
    // Worked out in pixels for the present screen: 0.5 on a width of 1000 gives 500 pixels a
    // second.
    _moveTypeTresholds = (1 - Math::Clamp01(sensitivity)) * Screen::Size();
}

std::optional<TouchManager::TouchMoveType> TouchManager::DetectMoveTypes(Vec2 delta) const
{
    // Scales the speed to one frame: 500 pixels a second over 0.02 seconds is 10 pixels.
    const Vec2 threshold = _moveTypeTresholds * Time::Delta();
    if (std::abs(delta.x) > threshold.x)
        return delta.x < 0 ? TouchMoveType::Left : TouchMoveType::Right;
    if (std::abs(delta.y) > threshold.y)
        return delta.y < 0 ? TouchMoveType::Down : TouchMoveType::Up;
    return {};
}

bool TouchManager::IsDragRestrictionApply(Vec2 delta) const
{
    // Either axis is enough. With 0.1 on a 1000 by 2000 screen, that is more than 100 pixels
    // across or 200 up or down.
    return glm::any(glm::greaterThan(glm::abs(delta), _settings->dragTreshold * Screen::Size()));
}

void TouchManager::RunSwipeTimer()
{
    if (!_swipe.started)
        return;
    if (_swipeTimer > 0)
        _swipeTimer -= Time::Delta();
    else
        _swipe.Cancel();
}

void TouchManager::UpdateTwoFingers() const
{
    PinchDetector::CalculatePinch();
    if (PinchDetector::pinchDistanceDelta != 0)
        OnPinch(PinchDetector::pinchDistanceDelta);
    if (PinchDetector::turnAngleDelta != 0)
        OnTurn(PinchDetector::turnAngleDelta);
}

bool TouchManager::Process(const Touch& touch, Slot& slot)
{
    const Vec2 pos = touch.position;
    if (touch.phase == TouchPhase::Ended) {
        _state = TouchState::NONE;
        // The slot is emptied before the event, and a release with no finger on record raises
        // nothing. The zone is not asked, so a finger that slid out of it still gets its release.
        if (const auto finger = std::exchange(slot.finger, {}))
            OnUp(*finger);
    } else if (touch.phase != TouchPhase::Canceled) {
        if (!IsTouchInRectZone(pos))
            return false;

        // A finger that was down before input was switched on is first seen held.
        const bool isHeld = touch.phase != TouchPhase::Began;
        const bool isNew = !isHeld || !slot.finger;
        if (isNew)
            slot.finger = FingerTouch{.id = touch.fingerId, .current = pos, .previous = pos, .start = pos};

        FingerTouch& finger = *slot.finger;
        finger.isOverUI = EventSystem::IsPointerOverUI(pos);
        if (isHeld) {
            finger.current = pos;
            finger.previous = slot.previousPos;
            finger.holdDuration += Time::Delta();
        }
        // A finger first seen held raises both down and held in this frame; one that has just
        // begun raises down alone.
        if (isNew)
            OnDown(finger);
        if (isHeld)
            OnHeld(finger);
    }
    slot.previousPos = pos;
    return true;
}

void TouchManager::OnDown(const FingerTouch& finger)
{
    OnTouchDown.Raise(finger);
    // The list is emptied before it is raised, so a subscriber added during the call waits for the
    // next touch.
    std::exchange(OnNextDown, {}).Raise(finger);
    _oneMoveTypePerTouch = true;
    _swipe.Start(finger.id, finger.current);
    _swipeTimer = _settings->swipeMaxDuration;
}

void TouchManager::OnHeld(const FingerTouch& finger)
{
    OnTouchHeld.Raise(finger);

    if (_settings->useMoveType && _oneMoveTypePerTouch) {
        if (const auto moveType = DetectMoveTypes(finger.delta())) {
            OnMove.Raise(*moveType);
            _lastMoveType = *moveType;
            _oneMoveTypePerTouch = false;
        }
    }

    const bool isSwiping = _swipe.started && _swipe.id == finger.id;
    // Measured straight from the start: from (100, 100) to (400, 500) is 500 pixels, which meets a
    // minimum of 500 without waiting for the release.
    if (isSwiping && glm::distance(_swipe.start, finger.current) >= _settings->swipeMinLength)
        EndSwipe(finger.current);
}

void TouchManager::OnUp(const FingerTouch& finger)
{
    const bool wasDragged = _settings->useDragRestriction && IsDragRestrictionApply(finger.diff());
    (wasDragged ? OnTouchUpAfterDrag : OnTouchUpNoDrag).Raise(finger);
    // Only held frames add time: at 0.02 seconds each, three make 0.06, a tap under a limit of
    // 0.1, and six make 0.12, which is too long.
    if (finger.holdDuration <= _settings->TapTreshold)
        OnTap.Raise(finger);
    OnTouchUp.Raise(finger);
    std::exchange(OnNextTap, {}).Raise(finger);

    if (!_swipe.ended)
        EndSwipe(finger.current);
}

void TouchManager::EndSwipe(Vec2 pos)
{
    _swipe.End(pos);
    if (_swipe.cancelled || _swipe.length < _settings->swipeMinLength)
        return;
    onSwipe.Raise(_swipe);
    std::exchange(onNextSwipe, {}).Raise(_swipe);
}

} // namespace PlinkardTools::TouchInput

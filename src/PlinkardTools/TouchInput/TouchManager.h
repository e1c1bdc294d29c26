#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Input/Input.h"
#include "PlinkardTools/TouchInput/FingerTouch.h"
#include "PlinkardTools/TouchInput/SwipeInfo.h"
#include "PlinkardTools/TouchInput/TouchManagerSettings.h"

#include <optional>

namespace PlinkardTools::TouchInput {

/// Turns raw touches into gestures. `TouchInputHandler` has the one that the game listens to.
class TouchManager {
public:
    enum class TouchState { NONE, SINGLE, DOUBLE };
    enum class TouchMoveType { None, Up, Down, Right, Left };

    static bool IsPointerOverUI();

    explicit TouchManager(Ref<TouchManagerSettings> settings);

    /// Reads this frame's touches and raises their events.
    void UpdateTouch();

    TouchState CurrentTouchState() const { return _state; }

    /// The touch zone in pixels, which follows the size of the screen.
    Rect InputRect() const;
    /// In fractions of the screen.
    void SetRectZone(Rect rect) { _zone = rect; }
    bool IsTouchInRectZone(Vec2 pos) const;

    /// These two change the settings asset.
    void ActivateMoveTypes();
    void DeactivateMoveTypes() { _settings->useMoveType = false; }
    /// At 0 a movement must cross the screen in a second; at 1 any will do.
    void SetSensitivity(float sensitivity);
    /// Pixels a second.
    Vec2 MoveTypeTresholds() const { return _moveTypeTresholds; }
    /// The way of one frame's movement, if it is quick enough. Sideways wins over up and down.
    std::optional<TouchMoveType> DetectMoveTypes(Vec2 delta) const;
    TouchMoveType LastMoveType() const { return _lastMoveType; }

    bool IsDragRestrictionApply(Vec2 delta) const;

    void OnPinch(float distance) const { OnPinchHeld.Raise(distance); }
    void OnTurn(float angle) const { OnTurnHeld.Raise(angle); }

    // In the order in which one touch raises them. Each of the "next" events calls a subscriber once.
    Event<const FingerTouch&> OnTouchDown;
    Event<const FingerTouch&> OnNextDown;
    Event<const FingerTouch&> OnTouchHeld;
    Event<TouchMoveType> OnMove;
    Event<const FingerTouch&> OnTouchUpAfterDrag;
    Event<const FingerTouch&> OnTouchUpNoDrag;
    Event<const FingerTouch&> OnTap;
    Event<const FingerTouch&> OnTouchUp;
    /// At the next release, however long the finger was held.
    Event<const FingerTouch&> OnNextTap;
    /// Once for a drag, as soon as it is long enough.
    Event<const SwipeInfo&> onSwipe;
    Event<const SwipeInfo&> onNextSwipe;

    Event<float> OnPinchHeld;
    Event<float> OnTurnHeld;

private:
    struct Slot {
        std::optional<FingerTouch> finger;
        Vec2 previousPos;
    };

    void RunSwipeTimer();
    void UpdateTwoFingers() const;
    /// False for a touch outside the zone.
    bool Process(const Touch& touch, Slot& slot);

    void OnDown(const FingerTouch& finger);
    void OnHeld(const FingerTouch& finger);
    void OnUp(const FingerTouch& finger);
    void EndSwipe(Vec2 pos);

    Ref<TouchManagerSettings> _settings;
    Rect _zone;
    TouchState _state = TouchState::NONE;
    std::vector<Slot> _slots;

    bool _oneMoveTypePerTouch = false;
    TouchMoveType _lastMoveType = TouchMoveType::None;
    Vec2 _moveTypeTresholds;

    SwipeInfo _swipe;
    float _swipeTimer = 0;
};

} // namespace PlinkardTools::TouchInput

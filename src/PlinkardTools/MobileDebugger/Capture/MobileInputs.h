#pragma once

#include "Engine/Core/Event.h"
#include "PlinkardTools/TouchInput/SwipeInfo.h"

namespace PlinkardTools::MobileInputs {

/// The first finger on the screen, for the development tools to poll. It needs no touch manager, and stands still
/// unless somebody calls `Tick` each frame, as a `UAHand` does. Places and lengths are screen pixels.
class MobileInputs {
public:
    struct SwipeInfo : TouchInput::SwipeInfo {
        void Start(Vec2 pos) { TouchInput::SwipeInfo::Start(0, pos); }
    };

    static void Tick();

    static void Down(Vec2 pos);
    static void Up(Vec2 pos);

    /// From where the finger was last read to `pos`. Reads it anew.
    static Vec2 GetMovement(Vec2 pos);
    static Vec2 GetCurrentMovement() { return position - pFingerPosition; }

    static inline bool log = false;
    /// Scaled seconds.
    static inline float swipeMaxDuration = 1;
    static inline float swipeMinLength = 500;

    /// A tap is the press itself. Each `onNext...` forgets its subscribers as it is raised.
    static inline Event<Vec2> onTap;
    static inline Event<Vec2> onNextTap;
    static inline Event<Vec2> onUp;
    static inline Event<Vec2> onNextUp;
    static inline Event<const SwipeInfo&> onSwipe;
    static inline Event<const SwipeInfo&> onNextSwipe;

    /// Of this frame. With no finger down, `position` is zero.
    static inline bool down = false;
    static inline bool hold = false;
    static inline bool up = false;
    static inline Vec2 position;
    static inline Vec2 movement;
    /// `movement`, but no longer than 1.
    static inline Vec2 direction;

    static inline Vec2 downPosition;
    static inline Vec2 pFingerPosition;
    static inline SwipeInfo swipe;
    /// How long the swipe has left.
    static inline float swipeTimer = 0;

private:
    static void ReadFinger();
    static void CountDownSwipe();
};

} // namespace PlinkardTools::MobileInputs

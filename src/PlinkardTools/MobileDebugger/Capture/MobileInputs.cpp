#include "PlinkardTools/MobileDebugger/Capture/MobileInputs.h"

#include "Engine/Engine.h"
#include "Engine/Input/Input.h"

namespace PlinkardTools::MobileInputs {

void MobileInputs::Tick()
{
    down = hold = up = false;
    movement = direction = position = {};
    ReadFinger();
    movement = GetMovement(position);
    direction = movement / std::max(glm::length(movement), 1.0f);
    CountDownSwipe();
}

void MobileInputs::ReadFinger()
{
    if (Input::Touches().empty())
        return;

    const Touch touch = Input::Touches().front();
    if (touch.phase == TouchPhase::Began)
        Down(touch.position);
    else if (touch.phase == TouchPhase::Ended)
        Up(touch.position);
    hold = touch.phase != TouchPhase::Ended;
    position = touch.position;
}

void MobileInputs::CountDownSwipe()
{
    if (!swipe.started)
        return;
    if (swipeTimer > 0) {
        swipeTimer -= Time::Delta();
        return;
    }
    swipe.Cancel();
    if (log)
        Log::Info("Swipe took too long, cancelled.");
}

void MobileInputs::Down(Vec2 pos)
{
    downPosition = pos;
    down = true;
    up = false;
    swipe.Start(pos);
    swipeTimer = swipeMaxDuration;

    onTap.Raise(pos);
    std::exchange(onNextTap, {}).Raise(pos);
    if (log)
        Log::Info("Tap detected! Position ({:.2f}, {:.2f})", pos.x, pos.y);
}

void MobileInputs::Up(Vec2 pos)
{
    down = false;
    up = true;
    downPosition = {};
    swipe.End(pos);

    if (!swipe.cancelled && swipe.length >= swipeMinLength) {
        onSwipe.Raise(swipe);
        std::exchange(onNextSwipe, {}).Raise(swipe);
        if (log)
            Log::Info("Swipe detected! Direction {}", EnumName(swipe.direction));
    }
    onUp.Raise(pos);
    std::exchange(onNextUp, {}).Raise(pos);
}

Vec2 MobileInputs::GetMovement(Vec2 pos)
{
    const Vec2 moved = pos - pFingerPosition;
    if (!Input::Touches().empty())
        pFingerPosition = Input::Touches().front().position;
    return moved;
}

} // namespace PlinkardTools::MobileInputs

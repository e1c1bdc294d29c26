/*
 * Turns gestures into presses, moves and releases of one finger, and steps frames after each so
 * that the engine handles it before the next. Taps, swipes and drags are built from the same three
 * steps, which must come in the order down, to, up.
 */
#include "support/Gestures.h"

#include "Engine/Input/Input.h"
#include "Engine/UI/RectTransform.h"
#include "support/Test.h"

namespace {

constexpr int Finger = 0;

} // namespace

Vec2 ScreenPointOf(const SceneObject& object, Vec2 place)
{
    const RectTransform& rect = RectTransform::Of(object.GetTransform());
    return rect.LocalToScreen(rect.GetRect().Min() + rect.Size() * place);
}

void FingerDown(Vec2 point)
{
    Input::Press(Finger, point);
    RunFrames();
}

void FingerTo(Vec2 point, int frameCount)
{
    // Read once, before the moves change it, so that the steps stay even: 0 to 100 in 4 frames
    // gives 25, 50, 75 and 100.
    const Vec2 from = Input::PointerPosition();
    for (int frame = 1; frame <= frameCount; ++frame) {
        Input::Move(Finger, Math::Lerp(from, point, static_cast<float>(frame) / static_cast<float>(frameCount)));
        RunFrames();
    }
}

void FingerUp()
{
    Input::Release(Finger, Input::PointerPosition());
    RunFrames();
}

void Tap(Vec2 point)
{
    FingerDown(point);
    FingerUp();
}

void Tap(const SceneObject& object)
{
    Tap(ScreenPointOf(object));
}

void Tap(const Component& component)
{
    Tap(component.GetSceneObject());
}

void Swipe(Vec2 from, Vec2 to, int frameCount)
{
    FingerDown(from);
    FingerTo(to, frameCount);
    FingerUp();
}

void Drag(Vec2 from, Vec2 to)
{
    FingerDown(from);
    FingerTo(to, 10);
    // 24 frames at rest, so that the release carries no speed from the drag.
    RunSeconds(0.4f);
    FingerUp();
}

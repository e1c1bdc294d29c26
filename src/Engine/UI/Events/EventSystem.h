#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Events/PointerHandlers.h"

struct FrameSystem;
struct Touch;

/// Turns touches into presses, clicks and drags on the UI, at the start of each frame. Without an enabled one the UI
/// takes no input; of several, the oldest works.
class EventSystem final : public Component {
public:
    static Ref<EventSystem> Current();

    /// Whether a touch there would land on a graphic.
    static bool IsPointerOverUI(Vec2 screenPoint);

    /// The object that took the latest press; empty when nothing took it.
    Ref<SceneObject> LastPressed() const { return _lastPressed; }

private:
    struct Finger {
        PointerEvent event;
        Ref<SceneObject> pressed;
        Ref<SceneObject> dragged;
        bool isDragging = false;
    };

    void OnEnable() override;
    void OnDisable() override;

    static void DispatchTouches();
    void Dispatch(const Touch& touch);
    void Press(Finger& finger);
    static void Move(Finger& finger);
    static void Release(const Finger& finger, bool mayClick);

    std::vector<Finger> _fingers;
    Ref<SceneObject> _lastPressed;

    static const FrameSystem _system;
};

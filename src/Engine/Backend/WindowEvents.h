#pragma once

#include "Engine/Core/Math/Vector.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

union SDL_Event;

/// Passes on what happens to the open window: fingers and the mouse to `Input`, keys to `Keyboard`, focus and
/// minimising to `FrameLoop`, and closing to `Application`.
class WindowEvents {
public:
    /// Handles all that has happened since the last call.
    void Poll();
    /// The same, but first sleeps until something has, or the time is up.
    void Wait(std::chrono::milliseconds timeout);

private:
    /// A finger or the mouse, as the system names it.
    struct Contact {
        std::int64_t device;
        std::int64_t finger;

        bool operator==(const Contact&) const = default;
    };

    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);

    void Press(Contact contact, Vec2 position);
    void Move(Contact contact, Vec2 position);
    void Release(Contact contact, Vec2 position);
    void CancelTouches();
    std::optional<int> FingerIdOf(Contact contact) const;
    int LowestFreeFingerId() const;

    /// By finger id. A new contact takes the lowest that is free, so a lone finger or the mouse is always 0.
    std::vector<std::optional<Contact>> _contacts;
};

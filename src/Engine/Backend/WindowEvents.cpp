/*
 * Takes SDL events off the queue and turns them into calls on the engine's input, keyboard, frame
 * loop and application. Mouse and finger events are first mapped to screen points, then meet in
 * the same press, move and release steps. Those steps share a table of held contacts, where a
 * contact's index is the finger id that the input code sees. Losing focus or being minimised
 * cancels what is held and empties that table.
 */
#include "Engine/Backend/WindowEvents.h"

#include "Engine/Backend/Window.h"
#include "Engine/Core/System/Application.h"
#include "Engine/Core/System/Screen.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/Keyboard.h"
#include "Engine/Scene/FrameLoop.h"

#include <SDL.h>

#include <algorithm>

namespace {

// Keys outside this list become `Key::None`, which the caller still passes to `Keyboard::Press`.
Key ToKey(SDL_Keycode code)
{
    switch (code) {
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    default: return Key::None;
    }
}

Vec2 MouseToScreen(int x, int y)
{
    // The middle of the pixel, so that the top row lies inside the screen.
    return Window::ToScreenPoint((Vec2(x, y) + 0.5f) / Vec2(Window::Size()));
}

} // namespace

void WindowEvents::Poll()
{
    for (SDL_Event event; SDL_PollEvent(&event);)
        Handle(event);
}

void WindowEvents::Wait(std::chrono::milliseconds timeout)
{
    // The wait takes the event off the queue, so it must be handled here; `Poll` would not see it
    // again.
    if (SDL_Event event; SDL_WaitEventTimeout(&event, static_cast<int>(timeout.count())))
        Handle(event);
    Poll();
}

void WindowEvents::Handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING: Application::Quit(); break;
    case SDL_WINDOWEVENT: HandleWindow(event); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONUP: HandleMouse(event); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleFinger(event); break;
    case SDL_KEYDOWN: Keyboard::Press(ToKey(event.key.keysym.sym)); break;
    case SDL_TEXTINPUT: Keyboard::Type(event.text.text); break;
    }
}

void WindowEvents::HandleWindow(const SDL_Event& event)
{
    switch (event.window.event) {
    // Follows the new size at once, before later events in the queue are mapped to screen points.
    case SDL_WINDOWEVENT_SIZE_CHANGED: Window::Synchronize(); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: FrameLoop::SetFocused(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        CancelTouches();
        FrameLoop::SetFocused(false);
        break;
    // A phone reports going to the background, and coming back, in the same way.
    case SDL_WINDOWEVENT_MINIMIZED:
        CancelTouches();
        FrameLoop::SetPaused(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: FrameLoop::SetPaused(false); break;
    }
}

void WindowEvents::HandleMouse(const SDL_Event& event)
{
    constexpr Contact Mouse{SDL_MOUSE_TOUCHID, 0};
    // Motion is tested first because it fills `event.motion`; only the button events may read
    // `event.button`.
    if (event.type == SDL_MOUSEMOTION)
        Move(Mouse, MouseToScreen(event.motion.x, event.motion.y));
    else if (event.button.button == SDL_BUTTON_LEFT && event.type == SDL_MOUSEBUTTONDOWN)
        Press(Mouse, MouseToScreen(event.button.x, event.button.y));
    else if (event.button.button == SDL_BUTTON_LEFT)
        Release(Mouse, MouseToScreen(event.button.x, event.button.y));
}

void WindowEvents::HandleFinger(const SDL_Event& event)
{
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // A laptop's touchpad reports its fingers too, but they are not on the screen.
    if (SDL_GetTouchDeviceType(touch.touchId) > SDL_TOUCH_DEVICE_DIRECT)
        return;

    const Contact contact{touch.touchId, touch.fingerId};
    // SDL gives finger positions as shares of the window already, so they need no division by its
    // size as the mouse does.
    const Vec2 position = Window::ToScreenPoint({touch.x, touch.y});
    if (event.type == SDL_FINGERDOWN)
        Press(contact, position);
    else if (event.type == SDL_FINGERMOTION)
        Move(contact, position);
    else
        Release(contact, position);
}

void WindowEvents::Press(Contact contact, Vec2 position)
{
    // Clamping changes only a point outside the screen, so one exactly on an edge still counts as
    // inside.
    const bool isBesideTheGame = position != glm::clamp(position, Vec2(0), Screen::Size());
    if (isBesideTheGame)
        return;

    // A contact that is already held keeps its id. Otherwise, with slots 0 and 2 held it gets 1,
    // and with 0 and 1 held it gets 2, which lengthens the table by one.
    const auto id = FingerIdOf(contact).value_or(LowestFreeFingerId());
    _contacts.resize(std::max<std::size_t>(_contacts.size(), id + 1));
    _contacts[id] = contact;
    Input::Press(id, position);
}

void WindowEvents::Move(Contact contact, Vec2 position)
{
    if (const auto id = FingerIdOf(contact))
        Input::Move(*id, position);
    else if (LowestFreeFingerId() == 0)
        Input::Move(0, position); // A mouse that hovers.
}

void WindowEvents::Release(Contact contact, Vec2 position)
{
    // A contact whose press was turned away has no id, so its release is dropped. The slot is
    // emptied rather than erased, since erasing would shift the ids of the other fingers.
    if (const auto id = FingerIdOf(contact)) {
        _contacts[*id].reset();
        Input::Release(*id, position);
    }
}

void WindowEvents::CancelTouches()
{
    for (int id = 0; id < std::ssize(_contacts); ++id) {
        if (_contacts[id])
            Input::Cancel(id);
    }
    // A release that arrives later for a cancelled contact finds no id and does nothing.
    _contacts.clear();
}

std::optional<int> WindowEvents::FingerIdOf(Contact contact) const
{
    const auto found = std::find(_contacts.begin(), _contacts.end(), contact);
    return found == _contacts.end() ? std::nullopt : std::optional(static_cast<int>(found - _contacts.begin()));
}

int WindowEvents::LowestFreeFingerId() const
{
    // With no gap this is the table's size, one past the last slot, so `Press` must resize before
    // it writes.
    return static_cast<int>(std::find(_contacts.begin(), _contacts.end(), std::nullopt) - _contacts.begin());
}

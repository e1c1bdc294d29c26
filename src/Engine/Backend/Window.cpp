/*
 * Runs the one SDL window and its OpenGL ES context, both held in a single global state. `Open`
 * starts video, creates the two and synchronizes; a failure on the way closes everything and
 * throws. `Synchronize` is then called before each frame, to pass a new drawable size on to
 * `Screen` and to carry out what `Screen` and `Keyboard` ask for.
 */
#include "Engine/Backend/Window.h"

#include "Engine/Core/System/Application.h"
#include "Engine/Core/System/Screen.h"
#include "Engine/Input/Keyboard.h"

#include <GLES3/gl31.h>
#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

// Widths over heights.
constexpr float NarrowestShape = 9.0f / 21;
constexpr float WidestShape = 3.0f / 4;
constexpr float FirstShape = 9.0f / 18;

/// Leaves room for a title bar and for panels that the desktop does not report.
constexpr float ShareOfDisplayHeight = 0.9f;
constexpr int UsualRefreshRate = 60;

struct State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool isOffscreen = false;
    Vec2Int drawableSize;
    Viewport viewport;
    SleepMode sleepMode = SleepMode::SystemSetting;
    bool isCursorLocked = false;
} state;

int Pixels(float length)
{
    return std::max(1, static_cast<int>(std::lround(length)));
}

[[noreturn]] void Fail(std::string_view problem, std::string_view detail)
{
    // The message is put together before closing, since the detail may point into SDL's own error
    // text.
    const WindowError error(fmt::format("{} ({})", problem, detail));
    Window::Close();
    throw error;
}

void StartVideo(bool isOffscreen)
{
    // Signals are the main loop's business, and a finger or the mouse must never arrive twice.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that gives the window focus also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL would otherwise hold off the screen saver from the start; here `FollowWishes` decides
    // that.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    // The override priority beats a driver named in the environment.
    if (isOffscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Wayland cannot be reached without either of these, and its library prints a complaint of its own when tried.
    else if (Application::GetPlatform() == Platform::Linux && !SDL_getenv("XDG_RUNTIME_DIR") &&
             !SDL_getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");

    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail("There is no display to open a window on", SDL_GetError());

    // With no display SDL settles for a driver that shows nothing, and the game would run unseen.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver that was asked for by name is accepted, which is also how the offscreen mode passes
    // this test.
    const char* askedFor = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if ((driver == "offscreen" || driver == "dummy") && !(askedFor && *askedFor))
        Fail("There is no display to open a window on", "found neither X11 nor Wayland");
}

Vec2Int SizeThatFitsDisplay()
{
    SDL_Rect bounds{};
    if (state.isOffscreen || SDL_GetDisplayUsableBounds(0, &bounds) != 0)
        return Screen::Metrics().size;
    // Usable bounds of 1920 by 1040 give a height of 936 and a width of 468. At 400 by 1000 the
    // width is the tighter limit, and the window becomes 400 by 800.
    const float height = std::min(bounds.h * ShareOfDisplayHeight, bounds.w / FirstShape);
    return {Pixels(height * FirstShape), Pixels(height)};
}

void CreateWindowAndContext(Vec2Int size)
{
    // SDL reads these attributes when it creates the window and the context, so they are set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // The window needs no depth of its own, because cameras draw into a `GlSampleBuffer`, which
    // has one.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    state.window =
        SDL_CreateWindow(Application::ProductName().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                         size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (state.window)
        state.context = SDL_GL_CreateContext(state.window);
    // Without a window the context is null as well, so this one test covers both failures.
    if (!state.context)
        Fail("OpenGL ES 3.1 is not available", SDL_GetError());

    // Where this is refused, the main loop's own pacing is all there is.
    SDL_GL_SetSwapInterval(1);
    if (const GLubyte* renderer = glGetString(GL_RENDERER))
        Application::GetDeviceInfo().graphicsDevice = reinterpret_cast<const char*>(renderer);
}

void FollowSize()
{
    Vec2Int size;
    SDL_GL_GetDrawableSize(state.window, &size.x, &size.y);
    // At least one pixel each way, so that later divisions by the size cannot meet a zero.
    size = glm::max(size, 1);
    if (size == state.drawableSize)
        return;
    state.drawableSize = size;
    state.viewport = state.isOffscreen ? Viewport{{}, size} : Viewport::PortraitWithin(size);

    Screen::Metrics metrics{.size = state.viewport.size};
    if (!state.isOffscreen)
        SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(state.window), &metrics.dpi, nullptr, nullptr);
    Screen::SetMetrics(metrics);
}

void FollowWishes()
{
    // The state remembers what was last applied, so SDL is called only when a wish changes.
    if (state.sleepMode != Screen::GetSleepMode()) {
        state.sleepMode = Screen::GetSleepMode();
        state.sleepMode == SleepMode::NeverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }
    if (state.isCursorLocked != Screen::IsCursorLocked()) {
        state.isCursorLocked = Screen::IsCursorLocked();
        SDL_SetRelativeMouseMode(state.isCursorLocked ? SDL_TRUE : SDL_FALSE);
    }
    if (Keyboard::IsTextWanted() != (SDL_IsTextInputActive() == SDL_TRUE))
        Keyboard::IsTextWanted() ? SDL_StartTextInput() : SDL_StopTextInput();
}

} // namespace

Viewport Viewport::PortraitWithin(Vec2Int surface)
{
    surface = glm::max(surface, 1);
    // A surface of 1920 by 1080 is too wide: the width becomes 810, centred at x 555. One of 1080
    // by 2800 is too tall: the height becomes 2520, with 140 left below and above.
    const Vec2Int size = glm::min(surface, {Pixels(surface.y * WidestShape), Pixels(surface.x / NarrowestShape)});
    return {(surface - size) / 2, size};
}

void Window::Open(const Options& options)
{
    Close();
    // This has to follow `Close`, which resets the whole state, and precede the sizing below,
    // which reads it.
    state.isOffscreen = options.isOffscreen;
    StartVideo(options.isOffscreen);
    CreateWindowAndContext(options.size == Vec2Int() ? SizeThatFitsDisplay() : options.size);
    Synchronize();
}

void Window::Close()
{
    // The context goes before the window that it was created for.
    if (state.context)
        SDL_GL_DeleteContext(state.context);
    if (state.window)
        SDL_DestroyWindow(state.window);
    state = {};
    // This ends every SDL subsystem, not just video, so other users of SDL must be finished by
    // now.
    SDL_Quit();
}

bool Window::IsOpen()
{
    return state.context != nullptr;
}

bool Window::IsVisible()
{
    return IsOpen() && !(SDL_GetWindowFlags(state.window) & SDL_WINDOW_MINIMIZED);
}

Vec2Int Window::DrawableSize()
{
    return state.drawableSize;
}

Viewport Window::GetViewport()
{
    return state.viewport;
}

Vec2 Window::ToScreenPoint(Vec2 share)
{
    // The share counts from the top left, the result in pixels from the viewport's bottom left. On
    // 1920 by 1080 with the origin at (555, 0), (0.5, 0.25) becomes (405, 810). Points beside the
    // viewport come out negative or beyond its size.
    return Vec2(share.x, 1 - share.y) * Vec2(state.drawableSize) - Vec2(state.viewport.origin);
}

Vec2Int Window::Size()
{
    Vec2Int size;
    SDL_GetWindowSize(state.window, &size.x, &size.y);
    return glm::max(size, 1);
}

int Window::RefreshRate()
{
    // If the query fails the rate stays 0, as it also is for a display that reports none, and the
    // usual rate is returned.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(state.window), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : UsualRefreshRate;
}

void Window::Synchronize()
{
    FollowSize();
    FollowWishes();
}

void Window::Present()
{
    if (IsVisible())
        SDL_GL_SwapWindow(state.window);
}

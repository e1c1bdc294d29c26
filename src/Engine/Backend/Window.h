#pragma once

#include "Engine/Core/Math/Vector.h"

#include <stdexcept>

/// There is no display, or it cannot do OpenGL ES 3.1. The message is one line, fit to show to the player.
class WindowError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The part of the window that shows the game, in pixels from its bottom left.
struct Viewport {
    Vec2Int origin;
    Vec2Int size;

    /// The largest centred one, of at least a pixel, whose shape is a phone's or a tablet's held upright.
    static Viewport PortraitWithin(Vec2Int surface);

    bool operator==(const Viewport&) const = default;
};

/// The program's one window and its OpenGL ES 3.1 context, which is current for as long as the window is open.
/// It keeps `Screen` at the size of its viewport. Its own surface has colour only: no depth and no multisampling.
namespace Window {

struct Options {
    /// In the desktop's units. Zero fits the display.
    Vec2Int size;
    /// Draws into memory and needs no display. The viewport is then the whole surface, whatever its shape.
    bool isOffscreen = false;
};

/// Throws `WindowError`, and then leaves nothing open.
void Open(const Options& options);
/// Call it after `FrameLoop::Shutdown`, which is when the renderer gives back what it holds.
void Close();

bool IsOpen();
/// Open and not minimised: whether there is any point in drawing.
bool IsVisible();

/// The whole surface, in pixels.
Vec2Int DrawableSize();
Viewport GetViewport();

/// From a share of the window's width and height, measured from its top left, to `Screen`'s pixels.
Vec2 ToScreenPoint(Vec2 share);
/// In the desktop's units, which are those of the mouse.
Vec2Int Size();

/// Of the display that it is on, in hertz.
int RefreshRate();

/// Once before each frame: follows a change of size, and carries out what the game has asked of `Screen` and
/// `Keyboard`.
void Synchronize();
/// Once after each frame: shows what has been drawn.
void Present();

} // namespace Window

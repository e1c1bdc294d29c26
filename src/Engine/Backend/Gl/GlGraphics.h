#pragma once

#include "Engine/Core/Math/Vector.h"

#include <memory>

class GlDevice;

/// While one exists, every frame is drawn with the current OpenGL ES 3.1 context, which must outlive it.
/// The window needs no depth buffer and no multisampling of its own. Its owner swaps the buffers after each frame.
class GlGraphics {
public:
    /// Loads the shaders from the content folders. Throws `std::runtime_error` with one clear line.
    GlGraphics();
    ~GlGraphics();

    /// Where in the window the screen's bottom left pixel goes. The rest of the window gets a plain colour.
    void SetScreenOrigin(Vec2Int origin);
    /// Nothing is drawn for a window that cannot be seen.
    void SetVisible(bool visible);

    /// How many the last frame took.
    int DrawCalls() const;
    /// Waits until the device has drawn all that it was given. For measuring.
    void Finish() const;

private:
    std::unique_ptr<GlDevice> _device;
};

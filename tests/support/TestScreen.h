#pragma once

#include "Engine/Backend/Gl/GlGraphics.h"
#include "Engine/Graphics/Images/Image.h"
#include "support/Test.h"

/// A window that needs no display. While it exists, `Screen` has its size and every frame is really drawn.
class TestScreen {
public:
    explicit TestScreen(Vec2Int size = {200, 200});
    TestScreen(const TestScreen&) = delete;
    ~TestScreen();

    /// Runs one frame and returns what it shows. Fails the test if it caused a GL error.
    const Image& Render();

    /// These two are of the last `Render`. Pixels count from the bottom left.
    Color Pixel(int x, int y) const { return _image.Pixel(x, y); }
    void Save(const std::filesystem::path& png) const;

    /// What the window itself holds, which is the screen at its origin.
    Image ReadWindow() const;

    GlGraphics& Graphics() { return *_graphics; }

private:
    std::optional<GlGraphics> _graphics;
    Image _image;
};

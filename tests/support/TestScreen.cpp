/*
 * Opens an offscreen window with the engine's graphics on it, runs frames there, and hands back
 * their pixels.
 */
#include "support/TestScreen.h"

#include "Engine/Backend/Window.h"
#include "Engine/Core/System/Files.h"
#include "Engine/Graphics/Images/ScreenCapture.h"

#include <GLES3/gl31.h>

TestScreen::TestScreen(Vec2Int size)
{
    Window::Open({.size = size, .isOffscreen = true});
    _graphics.emplace();
}

TestScreen::~TestScreen()
{
    // The graphics go first, while the window that they draw on is still open.
    _graphics.reset();
    Window::Close();
}

const Image& TestScreen::Render()
{
    RunFrames();
    _image = ScreenCapture::TryCapture().value();
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
    return _image;
}

void TestScreen::Save(const std::filesystem::path& png) const
{
    Files::Write(png, _image.Encode(ImageFormat::Png));
}

Image TestScreen::ReadWindow() const
{
    const Vec2Int size = Window::DrawableSize();
    Image image(size.x, size.y);
    // Framebuffer 0 is the window's own. RGBA pixels take four bytes, so OpenGL's default row
    // alignment adds no padding.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    return image;
}

/*
 * Draws the base cameras that have targets, then the screen's camera and the overlays into an
 * image of the screen's size, and copies that image to the window. Both kinds of camera go through
 * DrawStack, which prepares and draws one view before it starts on the next, because the mesh pass
 * holds the queue and batches of a single view. CaptureScreen draws the same picture anew and
 * leaves the window alone, so it works for a hidden window too.
 */
#include "Engine/Backend/Gl/GlDevice.h"

#include "Engine/Backend/Gl/GlCommands.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/System/Screen.h"
#include "Engine/Graphics/Camera.h"

namespace {

/// Beside the game in a wide window, and behind the overlays while there is no camera.
constexpr Color Backdrop{0.055f, 0.063f, 0.125f};

void ClearToBackdrop()
{
    glClearColor(Backdrop.r, Backdrop.g, Backdrop.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

} // namespace

void GlDevice::DrawFrame()
{
    _images.Sweep();
    if (isVisible) {
        DrawScreen();
        CopyToWindow();
    }
    drawCalls = Gl::TakeDrawCount();
}

void GlDevice::Render(const Camera& camera)
{
    if (camera.target->Format() != PixelFormat::Bytes)
        throw std::invalid_argument("A camera can only draw into a render texture of bytes");
    DrawStack(camera, _targetSamples, _images.Get(*camera.target));
}

Image GlDevice::CaptureScreen()
{
    DrawScreen();
    Image image = _screen.ReadImage();
    for (Color32& pixel : image.Pixels())
        pixel.a = 255;
    return image;
}

std::vector<Vec4> GlDevice::ReadValues(const RenderTexture& texture)
{
    return _images.Get(texture).ReadValues();
}

void GlDevice::DrawScreen()
{
    // These go first, so that the screen's camera can show their finished textures.
    for (const Ref<Camera>& camera : Camera::All()) {
        if (camera->renderType == CameraRenderType::Base && camera->target)
            Log::Guard(camera.Get(), [&] { Render(*camera); });
    }

    if (const Vec2Int size(Screen::Width(), Screen::Height()); size != _screen.Size())
        _screen = GlImage(size, PixelFormat::Bytes);

    if (const Ref<Camera> camera = Camera::OnScreen()) {
        DrawStack(*camera, _screenSamples, _screen);
    } else {
        _screen.BindFramebuffer();
        ClearToBackdrop();
    }

    // Sprites and text bring their own soft edges, so overlays do without the cost of several samples.
    _screen.BindFramebuffer();
    _drawables.Draw(DrawView::OfScreen());
}

void GlDevice::DrawStack(const Camera& base, GlSampleBuffer& samples, const GlImage& target)
{
    const DrawView baseView = DrawView::Of(base);
    // Preparing may bind the shadow map's framebuffer, so it comes before Begin here and before
    // Resume below.
    _meshes.Prepare(baseView);
    samples.Begin(target.Size(), base.target ? base.background : base.background.WithAlpha(1));
    _meshes.Draw();
    _drawables.Draw(baseView);

    for (const Ref<Camera>& overlay : base.stack) {
        if (!overlay || !overlay->IsActiveAndEnabled() || overlay->renderType != CameraRenderType::Overlay)
            continue;
        const DrawView view = DrawView::Of(*overlay);
        _meshes.Prepare(view);
        samples.Resume();
        // An overlay camera covers what is already there, however near to its own camera that was.
        samples.ClearDepth();
        _meshes.Draw();
        _drawables.Draw(view);
    }
    samples.Resolve(target);
}

void GlDevice::CopyToWindow() const
{
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    ClearToBackdrop();

    const Vec2Int size = _screen.Size();
    const Vec2Int end = screenOrigin + size;
    _screen.BindFramebuffer(GL_READ_FRAMEBUFFER);
    // Copies pixel for pixel: with an origin of (240, 0), a screen of 1440 by 1080 ends at (1680,
    // 1080).
    glBlitFramebuffer(0, 0, size.x, size.y, screenOrigin.x, screenOrigin.y, end.x, end.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

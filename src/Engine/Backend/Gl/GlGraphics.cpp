/*
 * Hooks the current GlDevice into the frame loop's Draw phase and passes the owner's settings on
 * to it.
 */
#include "Engine/Backend/Gl/GlGraphics.h"

#include "Engine/Backend/Gl/GlDevice.h"
#include "Engine/Scene/FrameLoop.h"

namespace {

void DrawFrame()
{
    // The cast also gives null when there is no device, and the frame is then skipped.
    if (auto* device = dynamic_cast<GlDevice*>(GraphicsDevice::Current()))
        device->DrawFrame();
}

const FrameSystem drawSystem(FramePhase::Draw, &DrawFrame);

} // namespace

GlGraphics::GlGraphics() : _device(std::make_unique<GlDevice>()) {}

GlGraphics::~GlGraphics() = default;

void GlGraphics::SetScreenOrigin(Vec2Int origin)
{
    _device->screenOrigin = origin;
}

void GlGraphics::SetVisible(bool visible)
{
    _device->isVisible = visible;
}

int GlGraphics::DrawCalls() const
{
    return _device->drawCalls;
}

void GlGraphics::Finish() const
{
    glFinish();
}

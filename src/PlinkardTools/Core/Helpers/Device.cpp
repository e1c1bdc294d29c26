/*
 * Derives density and size from the screen, and polls its shape each update to raise an event on
 * change.
 */
#include "PlinkardTools/Core/Helpers/Device.h"

#include "Engine/Core/System/Screen.h"

namespace PlinkardTools::Core::Helpers {

namespace {

float ScreenRatio()
{
    return Screen::Size().x / Screen::Size().y;
}

} // namespace

REGISTER_TYPE(Device);

float Device::ResolutionDownScale()
{
    return Screen::Size().x / static_cast<float>(Screen::NativeSize().x);
}

float Device::ResolutionDpi()
{
    // Drawing 1920 pixels across a 3840 pixel display of 320 dpi gives 0.5 * 320 = 160.
    return ResolutionDownScale() * (Screen::Dpi() > 0 ? Screen::Dpi() : fallbackDpi);
}

float Device::DeviceDiagonal()
{
    return glm::length(Screen::Size());
}

void Device::OnCreate()
{
    SingletonAutoInitialize::OnCreate();
    _ratio = ScreenRatio();
}

void Device::OnUpdate()
{
    if (const float ratio = ScreenRatio(); ratio != _ratio) {
        // Stored before the event, so that handlers calling Ratio see the new value.
        _ratio = ratio;
        OnRatioChanged.Raise();
    }
}

} // namespace PlinkardTools::Core::Helpers

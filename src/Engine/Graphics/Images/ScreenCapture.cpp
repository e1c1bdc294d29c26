/*
 * Asks the current graphics device for the picture on screen; saving goes through the same
 * attempt, so without a device no file is written.
 */
#include "Engine/Graphics/Images/ScreenCapture.h"

#include "Engine/Core/System/Files.h"
#include "Engine/Graphics/GraphicsDevice.h"

namespace ScreenCapture {

std::optional<Image> TryCapture()
{
    if (GraphicsDevice* device = GraphicsDevice::Current())
        return device->CaptureScreen();
    return std::nullopt;
}

bool Save(const std::filesystem::path& file)
{
    const std::optional<Image> image = TryCapture();
    if (image)
        Files::Write(file, image->Encode(ImageFormat::Png));
    return image.has_value();
}

} // namespace ScreenCapture

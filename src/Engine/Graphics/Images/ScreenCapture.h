#pragma once

#include "Engine/Graphics/Images/Image.h"

#include <filesystem>

namespace ScreenCapture {

/// What the screen would show now, UI included; nothing where there is no graphics device.
std::optional<Image> TryCapture();

/// Writes that as a PNG file. False where there is no device. Throws `FileError`.
bool Save(const std::filesystem::path& file);

} // namespace ScreenCapture

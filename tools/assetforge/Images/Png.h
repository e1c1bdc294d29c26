#pragma once

#include "assetforge/Images/Grid.h"

#include <glm/vec4.hpp>

#include <string>

namespace Forge {

/// A PNG file of one grey channel or of red, green, blue and alpha, from values between 0 and 1.
std::string EncodePng(const Grid<float>& image);
std::string EncodePng(const Grid<glm::vec4>& image);

} // namespace Forge

#pragma once

namespace Noise {

/// Smooth gradient noise from 0 to 1, the same on every run. Its features are about one unit wide, and it is 0.5
/// wherever both coordinates are whole.
float Perlin(float x, float y);

} // namespace Noise

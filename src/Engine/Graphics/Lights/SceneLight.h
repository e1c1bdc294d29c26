#pragma once

#include "Engine/Core/Math/Color.h"
#include "Engine/Core/Math/Vector.h"

/// The current `Lighting`, or plain daylight, worked out into what a shader needs.
///
/// Light adds up in linear amounts, but that is done here, once a frame. A shader only multiplies a surface's sRGB
/// colour by a mix of the four sRGB results, and so converts nothing.
struct SceneLight {
    static SceneLight Current();

    Quat sunRotation;
    /// On what faces up and on what faces down, without the sun and with all of it. They may be above 1.
    Color shadedUp;
    Color shadedDown;
    Color sunlitUp;
    Color sunlitDown;
    float shadowStrength = 0;
    float shadowDistance = 0;
    float glow = 0;
};

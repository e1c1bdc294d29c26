#pragma once

#include "Engine/Reflection/Limits.h"

/// The numbers that the HUD's and the menus' fields share, beside the engine's `Ranges`.
namespace HudRanges {

/// Seconds of a slide, a fade, a count or a reveal. A menu often waits for one to end before it offers its next
/// button, so none may last so long that the screen seems stuck.
inline constexpr Range Animation{0, 10};
/// Canvas units of a text's height. A canvas is at least 1080 by 1920, and a size of 0 would leave nothing to fit.
inline constexpr Range FontSize{1, 500};
/// Canvas units of a width or a height drawn on the screen.
inline constexpr Range ScreenSize{0, 4000};

} // namespace HudRanges

#pragma once

#include "Engine/Core/Math/Vector.h"
#include "Engine/Reflection/TypeBuilder.h"

/// The window in which a tap makes a perfect reload, in shares of the reload's progress.
struct QuickReloadSettings {
    static void Describe(TypeBuilder<QuickReloadSettings>& type);

    /// Sets `Area` from the other two.
    void Random() { Area = {Position - Range / 2, Position + Range / 2}; }

    /// Its middle and its width.
    float Position = 0.75f;
    float Range = 0.75f;
    /// From x to y, as they were when the reload began.
    Vec2 Area{0};
};

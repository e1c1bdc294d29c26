#pragma once

#include "Engine/Scene/Asset.h"

namespace PlinkardFramework {

/// One section of the `FrameworkSettings`.
class FrameworkModule : public Asset {
protected:
    FrameworkModule() = default;
};

} // namespace PlinkardFramework

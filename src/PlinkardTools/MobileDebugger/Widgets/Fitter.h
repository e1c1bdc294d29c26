#pragma once

#include "Engine/Scene/Component.h"

namespace PlinkardTools::MobileDebugger {

/// Keeps its rectangle as tall as its active children are together.
class Fitter final : public Component {
    void OnUpdate() override;
};

} // namespace PlinkardTools::MobileDebugger

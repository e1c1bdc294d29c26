#pragma once

#include "Engine/Scene/Component.h"

namespace PlinkardTools::Menus::Transitions {

/// Keeps its rectangle exactly over the nearest canvas above it, while a camera on its own object is drawing.
class FullScreenUi final : public Component {
    void OnLateUpdate() override;
};

} // namespace PlinkardTools::Menus::Transitions

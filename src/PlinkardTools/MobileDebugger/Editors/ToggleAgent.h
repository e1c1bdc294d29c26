#pragma once

#include "PlinkardTools/MobileDebugger/Editors/Agent.h"
#include "PlinkardTools/MobileDebugger/Widgets/NiceToggle.h"

namespace PlinkardTools::MobileDebugger {

/// Edits a flag with a sliding switch.
class ToggleAgent final : public Agent {
public:
    static void Describe(TypeBuilder<ToggleAgent>& type);

    void Load() override;

private:
    void OnCreate() override;

    Ref<NiceToggle> _niceToggle;
};

} // namespace PlinkardTools::MobileDebugger

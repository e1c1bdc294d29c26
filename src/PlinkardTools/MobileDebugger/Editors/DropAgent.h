#pragma once

#include "Engine/UI/Controls/Dropdown.h"
#include "PlinkardTools/MobileDebugger/Editors/Agent.h"

namespace PlinkardTools::MobileDebugger {

/// Edits an enumeration with a list of its names. It starts on the first of them, whatever the field holds.
class DropAgent final : public Agent {
public:
    static void Describe(TypeBuilder<DropAgent>& type);

    void Load() override;

private:
    void OnCreate() override;

    void DropEdit();

    Ref<Dropdown> _dropdown;
    /// The rectangle of its list.
    Ref<RectTransform> _content;

    /// Descriptions last for the whole run.
    const Type* _enumeration = nullptr;
};

} // namespace PlinkardTools::MobileDebugger

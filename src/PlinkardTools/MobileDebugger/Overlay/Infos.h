#pragma once

#include "Engine/UI/Text/Text.h"

namespace PlinkardTools::MobileDebugger {

/// One row of the infos tab.
class InfoGroupUI final : public Component {
public:
    static void Describe(TypeBuilder<InfoGroupUI>& type);

    Ref<Text> InfoNameText;
    Ref<Text> InfoValueText;
};

/// The rows of the infos tab, each a name and a value.
class Infos final : public Component {
public:
    static void Describe(TypeBuilder<Infos>& type);

    /// Replaces the rows with the facts about this program and device.
    void Refresh();

    Ref<InfoGroupUI> Create(std::string_view name, std::string_view value);
    void Clear();

private:
    Ref<InfoGroupUI> _rowTemplate;
    Ref<Font> _font;

    std::vector<Ref<InfoGroupUI>> _groups;
};

} // namespace PlinkardTools::MobileDebugger

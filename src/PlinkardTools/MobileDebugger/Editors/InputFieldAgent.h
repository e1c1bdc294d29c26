#pragma once

#include "Engine/UI/Controls/TextInput.h"
#include "PlinkardTools/MobileDebugger/Editors/Agent.h"

namespace PlinkardTools::MobileDebugger {

/// Edits a number or a text by typing, and follows the field in between. What is no number changes no number.
class InputFieldAgent final : public Agent {
public:
    static void Describe(TypeBuilder<InputFieldAgent>& type);

    void Load() override;
    std::string Unreadable() const override;

private:
    void OnCreate() override;
    void Tick() override;

    void InputEdit();
    void Select() { _selected = true; }
    void Deselect() { _selected = false; }

    Ref<TextInput> _input;

    /// The value that it was loaded with, whose type says how to read what is typed.
    Value _link;
    bool _selected = false;
};

} // namespace PlinkardTools::MobileDebugger

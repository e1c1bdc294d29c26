#pragma once

#include "Engine/UI/UIImage.h"
#include "PlinkardTools/MobileDebugger/Editors/Agent.h"

namespace PlinkardTools::MobileDebugger {

/// Shows a colour and its code, and edits it with the overlay's colour picker.
class ColorAgent final : public Agent {
public:
    static void Describe(TypeBuilder<ColorAgent>& type);

    void Load() override;
    void Edit(const Value& value) override;

private:
    void OnCreate() override;

    Color CurrentColor() const;
    void UpdateColor();
    void OpenPicker();

    Ref<Button> _button;
    Ref<UIImage> _image;
    Ref<Text> _text;
};

} // namespace PlinkardTools::MobileDebugger

/*
 * Shows the colour as a tinted image with its hex code, and edits it through the picker that the
 * overlay lends out. The button opens the picker on the current colour, and a validated colour
 * comes back through `Edit`, which writes it and then repaints. Repainting happens on loading and
 * on an edit made here, not every frame.
 */
#include "PlinkardTools/MobileDebugger/Editors/ColorAgent.h"

#include "Engine/Engine.h"
#include "PlinkardTools/MobileDebugger/Overlay/Minion.h"
#include "PlinkardTools/MobileDebugger/Overlay/MobileDebuggerGUI.h"
#include "PlinkardTools/MobileDebugger/Widgets/ColorPicker.h"

namespace PlinkardTools::MobileDebugger {

REGISTER_TYPE(ColorAgent);

void ColorAgent::Describe(TypeBuilder<ColorAgent>& type)
{
    type.Base<Agent>();
    type.Field("Button", &ColorAgent::_button).With(Required{});
    type.Field("Image", &ColorAgent::_image).With(Required{});
    type.Field("Text", &ColorAgent::_text).With(Required{});
}

void ColorAgent::Load()
{
    Agent::Load();
    UpdateColor();
}

void ColorAgent::Edit(const Value& value)
{
    Agent::Edit(value);
    UpdateColor();
}

void ColorAgent::OnCreate()
{
    _button->Clicked.Add(this, &ColorAgent::OpenPicker);
}

Color ColorAgent::CurrentColor() const
{
    // Keep the value in a local, for `As` returns a pointer into its data. A value that is no
    // colour, or an empty one, shows as clear.
    const Value value = GetValue();
    const Color* color = As<Color>(value);
    return color ? *color : Color::Clear;
}

void ColorAgent::UpdateColor()
{
    const Color color = CurrentColor();
    _image->SetColor(color);
    _text->SetText("#" + color.ToHexRgba());
}

void ColorAgent::OpenPicker()
{
    ColorPicker& picker = GetMinion()->Ui().GetColorPicker();
    picker.Show();
    picker.SetColor(CurrentColor());
    // All colour editors share the picker, which answers only the last to open it.
    picker.Validated.Clear();
    picker.Validated.Add(this, [this](Color color) { Edit(Value::Of(color)); });
}

} // namespace PlinkardTools::MobileDebugger

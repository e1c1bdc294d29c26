/*
 * Shows a gauge by passing each call straight to one of its parts: the colour and the amount go to
 * the fill, the words to the text. It keeps no copy of what it shows.
 */
#include "_Game/Hud/Widgets/FillupView.h"

#include "Engine/Engine.h"
#include "Engine/UI/Text/Text.h"
#include "Engine/UI/UIImage.h"

REGISTER_TYPE(FillupView);

void FillupView::Describe(TypeBuilder<FillupView>& type)
{
    // The back and the icon only stand in the template, and nothing here changes them.
    type.Field("_back", &FillupView::_back).With(Optional{});
    type.Field("_fill", &FillupView::_fill).With(Required{});
    type.Field("_icon", &FillupView::_icon).With(Optional{});
    type.Field("_text", &FillupView::_text).With(Required{});
}

void FillupView::Show()
{
    GetSceneObject().SetActive(true);
}

void FillupView::Hide()
{
    // Switches the whole object, so the back and the icon go along with the fill.
    GetSceneObject().SetActive(false);
}

void FillupView::SetColor(Color color)
{
    _fill->SetColor(color);
}

void FillupView::SetFillAmount(float amount)
{
    _fill->SetFillAmount(amount);
}

void FillupView::SetText(std::string_view text)
{
    _text->SetText(text);
}

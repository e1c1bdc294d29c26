#include "_Game/Hud/Widgets/FillupView.h"

#include "Engine/Engine.h"
#include "Engine/UI/Text/Text.h"
#include "Engine/UI/UIImage.h"

REGISTER_TYPE(FillupView);

void FillupView::Describe(TypeBuilder<FillupView>& type)
{
    type.Field("_back", &FillupView::_back);
    type.Field("_fill", &FillupView::_fill);
    type.Field("_icon", &FillupView::_icon);
    type.Field("_text", &FillupView::_text);
}

void FillupView::Show()
{
    GetSceneObject().SetActive(true);
}

void FillupView::Hide()
{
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

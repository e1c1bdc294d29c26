/*
 * Lists stat names as lines of text, appended to a cluster that is built around a template; Show
 * and Hide switch the whole object, lines included.
 */
#include "_Game/Hud/Effects/StatView.h"

#include "Engine/UI/Text/Text.h"

REGISTER_TYPE(StatView);

void StatView::Describe(TypeBuilder<StatView>& type)
{
    type.Field("_text", &StatView::_text).With(Required{});
}

void StatView::OnCreate()
{
    // The template is only the model for the lines and must not appear as one.
    _text->GetSceneObject().SetActive(false);
}

void StatView::Clear()
{
    Lines().Clear();
}

void StatView::Add(std::string_view name, float /*value*/, bool /*isPercentage*/)
{
    Lines().Append()->SetText(fmt::format("{} <sprite name=Arrow_Improvements>", name));
}

void StatView::Show()
{
    GetSceneObject().SetActive(true);
}

void StatView::Hide()
{
    GetSceneObject().SetActive(false);
}

Cluster<Text>& StatView::Lines()
{
    if (!_texts)
        _texts.emplace(_text, GetTransform());
    return *_texts;
}

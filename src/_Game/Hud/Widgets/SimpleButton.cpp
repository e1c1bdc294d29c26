/*
 * Wraps a button and passes its clicks on to code and to content, while its setters change the
 * look of the parts. Only the button itself is required, so calls for the other parts check that
 * they exist. OnCreate connects the click, so a derived class that overrides it must call this one
 * too.
 */
#include "_Game/Hud/Widgets/SimpleButton.h"

#include "Engine/Engine.h"
#include "Engine/Graphics/Images/Sprite.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text/Text.h"
#include "Engine/UI/UIImage.h"

REGISTER_TYPE(SimpleButton);

void SimpleButton::Describe(TypeBuilder<SimpleButton>& type)
{
    type.Field("ClickedEvent", &SimpleButton::ClickedEvent);
    type.Field("_self", &SimpleButton::_self).With(Optional{});
    type.Field("_background", &SimpleButton::_background).With(Optional{});
    type.Field("_foreground", &SimpleButton::_foreground).With(Optional{});
    type.Field("_text", &SimpleButton::_text).With(Optional{});
    type.Field("_button", &SimpleButton::_button).With(Required{});
}

void SimpleButton::SetActive(bool active)
{
    GetSceneObject().SetActive(active);
}

void SimpleButton::SetInteractable(bool interactable)
{
    _button->SetInteractable(interactable);
}

void SimpleButton::SetText(std::string_view text)
{
    if (_text)
        _text->SetText(text);
}

void SimpleButton::SetSprite(Ref<Sprite> sprite)
{
    if (_foreground)
        _foreground->SetSprite(sprite);
}

void SimpleButton::SetBackgroundColor(Color color)
{
    _color = color;
    if (_background)
        _background->SetColor(color);
}

void SimpleButton::SetSpriteColor(Color color)
{
    if (_foreground)
        _foreground->SetColor(color);
}

void SimpleButton::SetTextColor(Color color)
{
    if (_text)
        _text->SetColor(color);
}

void SimpleButton::OnButtonClicked()
{
    // Listeners in code run first, so content sees whatever they have changed.
    Clicked.Raise();
    ClickedEvent.Invoke();
}

void SimpleButton::OnCreate()
{
    // Self() falls back on the component's own rectangle when none was assigned.
    if (!_self)
        _self = RectTransform::Of(*this);
    // The handler is virtual, so an override in a derived class receives the click.
    _button->Clicked.Add(this, &SimpleButton::OnButtonClicked);
    if (_background)
        _color = _background->GetColor();
}

#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Math/Color.h"
#include "Engine/Reflection/EventList.h"
#include "Engine/Scene/Component.h"

class Button;
class RectTransform;
class Sprite;
class Text;
class UIImage;

/// A button with its background, picture and label, as the game's menus handle one. An icon button has no label and a
/// plain one no picture: what is left out ignores whatever would be shown on it.
class SimpleButton : public Component {
public:
    static void Describe(TypeBuilder<SimpleButton>& type);

    Ref<RectTransform> Self() const { return _self; }
    Ref<UIImage> Background() const { return _background; }
    Ref<UIImage> Foreground() const { return _foreground; }
    Ref<Text> GetText() const { return _text; }
    Ref<Button> GetButton() const { return _button; }

    virtual void Show() { SetActive(true); }
    virtual void Hide() { SetActive(false); }
    void SetActive(bool active);
    void SetInteractable(bool interactable);

    void SetText(std::string_view text);
    void SetSprite(Ref<Sprite> sprite);
    void SetBackgroundColor(Color color);
    void SetSpriteColor(Color color);
    void SetTextColor(Color color);

    virtual void OnButtonClicked();

    Event<> Clicked;
    /// For content, after `Clicked`.
    EventList ClickedEvent;

protected:
    void OnCreate() override;

private:
    Ref<RectTransform> _self;
    Ref<UIImage> _background;
    Ref<UIImage> _foreground;
    Ref<Text> _text;
    Ref<Button> _button;

    Color _color;
};

/*
 * Shows an icon and a text over a background that can be coloured. Setting the content also
 * decides whether each part is drawn, while showing or hiding acts on the whole object. The two
 * animations are separate from both.
 */
#include "_Game/Hud/Widgets/ItemView.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Engine.h"
#include "Engine/Graphics/Images/Sprite.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text/Text.h"
#include "Engine/UI/UIImage.h"

REGISTER_TYPE(ItemView);

void ItemView::Describe(TypeBuilder<ItemView>& type)
{
    type.Field("_background", &ItemView::_background).With(Required{});
    type.Field("_animation", &ItemView::_animation).With(Optional{});
    // For the inspector: the layout that holds the item places it.
    type.Field("_rectTransform", &ItemView::_rectTransform).With(Optional{});
    type.Field("_icon", &ItemView::_icon).With(Required{});
    type.Field("_text", &ItemView::_text).With(Required{});
}

void ItemView::Initialize(Ref<Sprite> icon, std::string_view text)
{
    SetIcon(icon);
    SetText(text);
}

void ItemView::SetIcon(Ref<Sprite> icon)
{
    _icon->SetSprite(icon);
    // An empty reference turns the image off, and a later sprite turns it on again.
    _icon->SetEnabled(static_cast<bool>(icon));
}

void ItemView::SetText(std::string_view text)
{
    _text->SetText(text);
    _text->SetEnabled(!text.empty());
}

void ItemView::SetColor(Color color)
{
    _background->SetColor(color);
}

void ItemView::Show()
{
    GetSceneObject().SetActive(true);
}

void ItemView::Hide()
{
    GetSceneObject().SetActive(false);
}

void ItemView::Appear()
{
    if (_animation)
        _animation->Play("Animation_ItemView_Appear");
}

// Only plays the clip: the object stays active afterwards until Hide is called.
void ItemView::Disappear()
{
    if (_animation)
        _animation->Play("Animation_ItemView_Disappear");
}

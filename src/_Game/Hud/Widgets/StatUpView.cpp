/*
 * Writes a stat's value into one text, either alone or as a change from one value to another,
 * beside an icon. The bump is played only on request, so setting a value does not start it.
 */
#include "_Game/Hud/Widgets/StatUpView.h"

#include "Engine/Core/Text/Format.h"
#include "Engine/Engine.h"
#include "Engine/Graphics/Images/Sprite.h"
#include "Engine/UI/Text/Text.h"
#include "Engine/UI/UIImage.h"
#include "PlinkardTools/MenuManager/Animations/AnimationPlayer.h"

REGISTER_TYPE(StatUpView);

void StatUpView::Describe(TypeBuilder<StatUpView>& type)
{
    type.Field("_icon", &StatUpView::_icon).With(Required{});
    type.Field("_bump", &StatUpView::_bump).With(Required{});
    type.Field("_value", &StatUpView::_value).With(Required{});
    // The template writes the name, and nothing here changes it.
    type.Field("_name", &StatUpView::_name).With(Optional{});
    type.Field("_format", &StatUpView::_format);
}

void StatUpView::SetIcon(Ref<Sprite> sprite)
{
    _icon->SetSprite(sprite);
    // Without a sprite the image is turned off rather than left blank.
    _icon->SetEnabled(static_cast<bool>(sprite));
}

void StatUpView::SetValue(float value)
{
    _value->SetText(Format::Number(value));
}

void StatUpView::SetValue(float before, float after)
{
    // The order matters: the format's {0} is the old value and {1} the new one.
    _value->SetText(Format::Composite(_format, before, after));
}

void StatUpView::Bump()
{
    _bump->Play();
}

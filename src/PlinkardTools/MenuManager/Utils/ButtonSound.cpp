#include "PlinkardTools/MenuManager/Utils/ButtonSound.h"

namespace PlinkardTools::Menus::Utils {

REGISTER_TYPE(ButtonSound);

void ButtonSound::Describe(TypeBuilder<ButtonSound>& type)
{
    type.Base<ButtonBehaviour>();
    type.Field("_sound", &ButtonSound::_sound).With(Optional{});
}

void ButtonSound::OnClick()
{
    // A button may be pressed before boot has set up the channels.
    if (_sound && _sound->Channel.GetChannel())
        _sound->Play();
}

} // namespace PlinkardTools::Menus::Utils

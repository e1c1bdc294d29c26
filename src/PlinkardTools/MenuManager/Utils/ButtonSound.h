#pragma once

#include "PlinkardTools/AudioManager/AudioData.h"
#include "PlinkardTools/MenuManager/Utils/MenuButton.h"

namespace PlinkardTools::Menus::Utils {

/// Plays a sound on each click of its button, whatever kind that is.
class ButtonSound final : public ButtonBehaviour {
public:
    static void Describe(TypeBuilder<ButtonSound>& type);

private:
    void OnClick() override;

    Ref<AudioManager::AudioData> _sound;
};

} // namespace PlinkardTools::Menus::Utils

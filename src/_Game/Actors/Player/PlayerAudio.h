#pragma once

#include "Engine/Scene/Component.h"
#include "_Game/Toolkit.h"

class Player;

/// Plays the sounds of the player's turns, ranks and attempts at a perfect reload. Any may be left out.
class PlayerAudio final : public Component {
public:
    static void Describe(TypeBuilder<PlayerAudio>& type);

private:
    void OnCreate() override;

    Ref<Player> _player;
    Ref<AudioData> _rankupAudio;
    Ref<AudioData> _turnStartAudio;
    Ref<AudioData> _turnEndAudio;
    Ref<AudioData> _successPerfectReload;
    Ref<AudioData> _failedPerfectReload;
};

#pragma once

#include "Engine/Audio/AudioClip.h"
#include "PlinkardTools/AudioManager/AudioChannel.h"

namespace PlinkardTools::AudioManager {

/// One sound of the game: its clips, how the next is chosen, and how loud and high it plays.
class AudioData final : public Asset {
public:
    static void Describe(TypeBuilder<AudioData>& type);

    /// Through the manager. Returns the player, which is this sound's until it stops.
    Ref<AudioObject> Play();

    /// Its name, with underscores for spaces.
    std::string ID() const;

    /// Drawn anew each time when `RandomizePitch` is on.
    float GetPitch() const;

    /// Chooses the next clip. The order is the asset's, whoever plays it. Empty when it has no clips.
    Ref<AudioClip> GetClip();
    /// Starts the choice of clips over.
    void Init();

    std::vector<Ref<AudioClip>> AudioClips;
    AudioShuffleModes ShuffleMode = AudioShuffleModes::Order;
    ChannelField Channel;
    bool PlayOnAwake = false;
    bool Loop = false;
    /// A fixed factor, which also applies when a play names its own volume.
    float VolumeMix = 1;
    float Volume = 1;
    bool RandomizePitch = false;

private:
    void OnLoaded() override { Init(); }
    void Check() const;

    Ref<AudioClip> NextInOrder();
    Ref<AudioClip> AnyButThePrevious();

    float _pitch = 1;
    float _minPitch = 1;
    float _maxPitch = 1;

    std::size_t _currentClipIndex = 0;
    std::vector<Ref<AudioClip>> _availableClips;
    Ref<AudioClip> _previousClip;
};

} // namespace PlinkardTools::AudioManager

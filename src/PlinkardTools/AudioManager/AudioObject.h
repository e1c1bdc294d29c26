#pragma once

#include "Engine/Audio/AudioSource.h"
#include "PlinkardTools/AudioManager/AudioData.h"

namespace PlinkardTools::AudioManager {

/// Plays a sound through its object's audio source, as a member of that sound's channel. The manager pools them;
/// one placed in a scene with `_playOnEnable` plays for as long as that scene lasts.
class AudioObject final : public Component {
public:
    static void Describe(TypeBuilder<AudioObject>& type);

    void Initialize();
    /// Makes it that sound's player, on that sound's channel.
    void Setup(Ref<AudioData> sound);

    void Play();
    void PlayWithCustomVolume(float volume);
    void PlayWithCutomPitch(float pitch);
    void Play(float volume, float pitch);

    bool IsPlaying() const { return _source && _source->IsPlaying(); }
    void Resume();
    void Mute(bool mute);

    // These act only while it is playing.
    void Pause();
    void Stop();
    void ChangePitch(float pitch);
    void ChangeVolume(float volume);
    /// Goes back to its sound's own volume.
    void UpdateVolume();

    Ref<AudioData> Data;
    std::string ChannelId;

private:
    void OnCreate() override { Initialize(); }
    void OnEnable() override;
    void OnDisable() override;

    void Check() const;
    bool HasDataOrError() const;
    void ApplyVolume(float volume);

    bool _playOnEnable = false;

    Ref<AudioChannel> _channel;
    Ref<AudioSource> _source;
    bool _initialized = false;
};

} // namespace PlinkardTools::AudioManager

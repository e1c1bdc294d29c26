/*
 * Drives one audio source with the sound in Data, and follows that sound's channel for volume and
 * mute. Setup binds the sound and channel, the Play overloads end in the one that takes volume and
 * pitch, and every volume goes through ApplyVolume. Channel membership lasts while the component
 * is enabled: OnEnable joins, OnDisable leaves, and Setup switches channels in between.
 */
#include "PlinkardTools/AudioManager/AudioObject.h"

#include "Engine/Engine.h"
#include "PlinkardTools/AudioManager/AudioManager.h"
#include "PlinkardTools/AudioManager/AudioSettings.h"

namespace PlinkardTools::AudioManager {

REGISTER_TYPE(AudioObject);

void AudioObject::Describe(TypeBuilder<AudioObject>& type)
{
    type.Requires<AudioSource>();
    // A pooled player is given its sound when it is set up to play it.
    type.Field("Data", &AudioObject::Data).With(Optional{});
    type.Field("_playOnEnable", &AudioObject::_playOnEnable);
    type.Field("ChannelId", &AudioObject::ChannelId);
    type.Check(&AudioObject::Check);
}

void AudioObject::Check() const
{
    if (_playOnEnable && !Data)
        throw std::invalid_argument("Data must be set for a player that plays when it is enabled");
}

void AudioObject::Initialize()
{
    // The flag is set before the work because Setup calls back into Initialize; that inner call
    // returns here instead of recursing. Setup may also be what initializes the player first.
    if (std::exchange(_initialized, true))
        return;
    _source = GetComponent<AudioSource>();
    if (Data)
        Setup(Data);
}

void AudioObject::Setup(Ref<AudioData> sound)
{
    if (!sound) {
        Log::Write(LogType::Error, "[AudioManager] Trying to assign null AudioData to " + Name() + " AudioObject",
                   this);
        return;
    }
    Initialize();

    // A pooled player moves with its sound, or muting the music would silence whatever it happens to play next.
    const bool changesChannel = IsActiveAndEnabled() && (!_channel || ChannelId != sound->Channel.Id());
    // Must come before _channel is replaced below. An enabled player on MUSIC that is given an SFX
    // sound leaves MUSIC here and joins SFX further down; a disabled one joins when it is enabled.
    if (changesChannel && _channel)
        _channel->Remove(*this);

    Data = sound;
    ChannelId = sound->Channel.Id();
    _channel = AudioManager::TryGetChannelFromName(ChannelId);
    // After Data is assigned, since the manager finds the channel through the player's Data.
    if (changesChannel)
        AudioManager::Add(*this);
    // Also clears a mute left over from the previous channel; a player with no channel is unmuted.
    Mute(_channel && _channel->IsMuted());
}

void AudioObject::Play()
{
    if (HasDataOrError())
        Play(Data->Volume, Data->GetPitch());
}

void AudioObject::PlayWithCustomVolume(float volume)
{
    if (HasDataOrError())
        Play(volume, Data->GetPitch());
}

void AudioObject::PlayWithCutomPitch(float pitch)
{
    if (HasDataOrError())
        Play(Data->Volume, pitch);
}

void AudioObject::Play(float volume, float pitch)
{
    if (!HasDataOrError())
        return;
    _source->SetClip(Data->GetClip());
    _source->SetPlayOnAwake(Data->PlayOnAwake);
    _source->SetLoop(Data->Loop);
    ApplyVolume(volume);
    _source->SetPitch(pitch);
    _source->Play();
}

void AudioObject::Resume()
{
    if (_source && !IsPlaying())
        _source->Play();
}

void AudioObject::Mute(bool mute)
{
    if (_source)
        _source->SetMuted(mute);
}

void AudioObject::Pause()
{
    // IsPlaying is false while there is no source, so it serves as the null check here and in the
    // methods below.
    if (IsPlaying())
        _source->Pause();
}

void AudioObject::Stop()
{
    if (IsPlaying())
        _source->Stop();
}

void AudioObject::ChangePitch(float pitch)
{
    if (IsPlaying())
        _source->SetPitch(pitch);
}

void AudioObject::ChangeVolume(float volume)
{
    if (IsPlaying())
        ApplyVolume(volume);
}

void AudioObject::UpdateVolume()
{
    // Drops any custom volume and picks up the current global and channel volumes.
    if (IsPlaying())
        ApplyVolume(Data->Volume);
}

void AudioObject::OnEnable()
{
    AudioManager::Add(*this);
    // The mute is brought up to date before Play, so that a player enabled on a muted channel
    // starts silent.
    if (_channel)
        Mute(_channel->IsMuted());
    if (_playOnEnable)
        Play();
}

void AudioObject::OnDisable()
{
    AudioManager::Remove(*this);
}

bool AudioObject::HasDataOrError() const
{
    if (Data)
        return true;
    Log::Write(LogType::Error,
               "[AudioManager] there is no AudioData attached to \"" + Name() + "\" AudioObject. Can't play audio.",
               this);
    return false;
}

void AudioObject::ApplyVolume(float volume)
{
    // Held at 1 before the channel has its say, so that no sound is louder than its channel.
    const float own = Math::Clamp01(Data->VolumeMix * volume * AudioSettings::Instance()->GlobalVolume);
    // A mix of 0.5 and a volume of 3 at global volume 1 make 1.5, held at 1; a channel at 0.4 then
    // gives 0.4, not 0.6. Without a channel the factor is 1.
    _source->SetVolume(own * (_channel ? _channel->Volume() : 1));
}

} // namespace PlinkardTools::AudioManager

/*
 * Plays sounds through pooled players and keeps those players in the channels that their sounds
 * name. Initialize builds both static lists, and before it there is no channel to find. The Play
 * variants fill in the volume or pitch they were not given and end in the four-argument Play,
 * which sets up an idle player, places it, enables it and starts it. Enabling or disabling a
 * player calls back into Add or Remove.
 */
#include "PlinkardTools/AudioManager/AudioManager.h"

#include "Engine/Engine.h"
#include "PlinkardTools/AudioManager/AudioSettings.h"

namespace PlinkardTools::AudioManager {

void AudioManager::Initialize()
{
    _channels.clear();
    CreateObjectPool();
    if (const auto library = AudioLibrary::Instance()) {
        for (const AudioLibrary::ChannelItem& item : library->ChannelItems)
            CreateChannel(item);
    }
}

void AudioManager::CreateObjectPool()
{
    _audioPool.clear();
    if (!_poolContainer)
        _poolContainer = SceneObject::Create("AudioPool")->GetTransform();
    // With a count of 10 the names run from AudioObjectPool_00 to AudioObjectPool_09. A count of 0
    // makes none, and players are then made as sounds ask for them.
    for (int i = 0; i < AudioSettings::Instance()->PoolCount; ++i)
        CreateNewObject(fmt::format("{:02}", i));
}

Ref<AudioObject> AudioManager::CreateNewObject(std::string_view nameSuffix)
{
    const auto object = SceneObject::Create(fmt::format("AudioObjectPool_{}", nameSuffix), _poolContainer);
    // Inactive before the component is added, so that the player is not enabled while it has no
    // sound.
    object->SetActive(false);
    return _audioPool.emplace_back(object->AddComponent<AudioObject>());
}

void AudioManager::CreateChannel(const AudioLibrary::ChannelItem& item)
{
    // Held by pointer, so that a channel keeps its address when the vector grows and references
    // handed out earlier still hold.
    _channels.push_back(std::make_unique<AudioChannel>(item.Id, item.Tag, item.StartVolume));
}

void AudioManager::Add(AudioObject& player)
{
    if (const auto channel = ChannelOrError(player))
        channel->Add(player);
}

void AudioManager::Remove(const AudioObject& player)
{
    // From whichever holds it: `Data` may have been changed since it joined.
    for (const auto& channel : _channels)
        channel->Remove(player);
    // Called only for the error it logs when the sound names an unknown channel.
    ChannelOrError(player);
}

Ref<AudioChannel> AudioManager::ChannelOrError(const AudioObject& player)
{
    // No error here: a pooled player has no sound until its first Setup.
    if (!player.Data)
        return {};
    const std::string& id = player.Data->Channel.Id();
    const auto channel = TryGetChannelFromName(id);
    if (!channel)
        Log::Write(LogType::Error, "[AudioManager] Cant find channel name " + id, player.Data.Get());
    return channel;
}

Ref<AudioChannel> AudioManager::TryGetChannelFromName(std::string_view name)
{
    for (const auto& channel : _channels) {
        // The match is exact, so the name must already be in the library's form: "Loud Music" does
        // not find "LOUD_MUSIC".
        if (channel->Name() == name)
            return *channel;
    }
    return {};
}

std::vector<Ref<AudioChannel>> AudioManager::GetChannelsByTag(AudioChannelTags tag)
{
    std::vector<Ref<AudioChannel>> tagged;
    for (const auto& channel : _channels) {
        if (channel->Tag() == tag)
            tagged.emplace_back(*channel);
    }
    return tagged;
}

Ref<AudioObject> AudioManager::Play(Ref<AudioData> sound, float volume, float pitch, Vec3 position)
{
    const auto player = GetAvailablePooledObject();
    player->Setup(sound);
    // It would play whatever it played last.
    if (!sound)
        return player;

    // An idle pooled player may be inactive, and Setup then leaves joining the channel to
    // OnEnable, which this activation triggers. That is why the sound and the position are set
    // first.
    player->GetTransform().SetPosition(position);
    player->GetSceneObject().SetActive(true);
    player->Play(volume, pitch);
    return player;
}

Ref<AudioObject> AudioManager::PlayWithCustomVolume(Ref<AudioData> sound, float volume)
{
    return PlayAtPositionWithCustomVolume(sound, volume, {});
}

Ref<AudioObject> AudioManager::PlayWithCustomPitch(Ref<AudioData> sound, float pitch)
{
    return PlayAtPositionWithCustomPitch(sound, pitch, {});
}

Ref<AudioObject> AudioManager::PlayAtPosition(Ref<AudioData> sound, Vec3 position)
{
    // The 1 for an empty sound is never heard: Play returns once Setup has logged the error.
    return PlayAtPositionWithCustomVolume(sound, sound ? sound->Volume : 1, position);
}

Ref<AudioObject> AudioManager::PlayAtPosition(Ref<AudioData> sound, float volume, float pitch, Vec3 position)
{
    return Play(sound, volume, pitch, position);
}

Ref<AudioObject> AudioManager::PlayAtPositionWithCustomVolume(Ref<AudioData> sound, float volume, Vec3 position)
{
    return Play(sound, volume, sound ? sound->GetPitch() : 1, position);
}

Ref<AudioObject> AudioManager::PlayAtPositionWithCustomPitch(Ref<AudioData> sound, float pitch, Vec3 position)
{
    return Play(sound, sound ? sound->Volume : 1, pitch, position);
}

void AudioManager::Stop(Ref<AudioData> sound)
{
    for (const Ref<AudioObject>& player : _audioPool) {
        if (player->Data == sound)
            player->Stop();
    }
}

// Nothing reserves the player, so two calls with no Play between them can return the same one. A
// player added here stays in the pool for reuse.
Ref<AudioObject> AudioManager::GetAvailablePooledObject()
{
    for (const Ref<AudioObject>& player : _audioPool) {
        if (!player->IsPlaying())
            return player;
    }
    return CreateNewObject("added");
}

void AudioManager::MuteAll(bool muted)
{
    _isMuted = muted;
    for (const auto& channel : _channels)
        channel->Mute(muted);
}

void AudioManager::MuteChannelsByTag(bool muted, AudioChannelTags tag)
{
    // Otherwise unmuting one tag would let its channels be heard while IsMuted still says true.
    if (_isMuted)
        return;
    for (const Ref<AudioChannel>& channel : GetChannelsByTag(tag))
        channel->Mute(muted);
}

} // namespace PlinkardTools::AudioManager

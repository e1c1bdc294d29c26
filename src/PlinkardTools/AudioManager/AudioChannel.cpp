#include "PlinkardTools/AudioManager/AudioChannel.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/System/Application.h"
#include "PlinkardTools/AudioManager/AudioManager.h"

namespace PlinkardTools::AudioManager {

void AudioChannel::SetVolume(float factor)
{
    _volume = factor;
    for (const Ref<AudioObject>& player : _audioObjects)
        player->UpdateVolume();
}

void AudioChannel::Mute(bool value)
{
    _isMuted = value;
    for (const Ref<AudioObject>& player : _audioObjects)
        player->Mute(value);
}

void AudioChannel::Add(AudioObject& player)
{
    if (std::find(_audioObjects.begin(), _audioObjects.end(), &player) == _audioObjects.end())
        _audioObjects.emplace_back(player);
}

void AudioChannel::Remove(const AudioObject& player)
{
    std::erase(_audioObjects, &player);
}

void ChannelField::Describe(TypeBuilder<ChannelField>& type)
{
    type.Field("_id", &ChannelField::_id);
    type.Shorthand<std::string>([](const std::string& id) { return ChannelField(id); });
}

ChannelField::ChannelField() : _id(AudioLibrary::DEFAULT_CHANNEL) {}

void ChannelField::SetId(std::string_view id)
{
    _id = AudioLibrary::ChannelItem::FormatName(id);
}

Ref<AudioChannel> ChannelField::GetChannel() const
{
    if (!Application::IsPlaying()) {
        Log::Error("You should not try to get channel this way in editor mode");
        return {};
    }
    return AudioManager::TryGetChannelFromName(_id);
}

} // namespace PlinkardTools::AudioManager

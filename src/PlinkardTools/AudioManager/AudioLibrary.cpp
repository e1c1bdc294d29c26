#include "PlinkardTools/AudioManager/AudioLibrary.h"

#include "Engine/Engine.h"

namespace PlinkardTools::AudioManager {

REGISTER_TYPE(AudioLibrary);

void AudioLibrary::ChannelItem::Describe(TypeBuilder<ChannelItem>& type)
{
    type.Field("Id", &ChannelItem::Id);
    type.Field("StartVolume", &ChannelItem::StartVolume).With(Ranges::Fraction);
    type.Field("Tag", &ChannelItem::Tag);
}

std::string AudioLibrary::ChannelItem::FormatName(std::string_view name)
{
    std::string formatted(name);
    for (char& letter : formatted)
        letter = letter == ' ' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return formatted;
}

void AudioLibrary::AudioItem::Describe(TypeBuilder<AudioItem>& type)
{
    type.Field("AudioData", &AudioItem::AudioData).With(Optional{});
    type.Field("Channel", &AudioItem::Channel);
}

void AudioLibrary::Describe(TypeBuilder<AudioLibrary>& type)
{
    // Every sound plays on a channel, so a library needs one at least.
    type.Field("ChannelItems", &AudioLibrary::ChannelItems).With(Required{});
    type.Field("_audioItems", &AudioLibrary::_audioItems).With(Optional{});
}

Ref<AudioLibrary> AudioLibrary::Instance()
{
    // A game may go without sound, but a library that is there and cannot be read is content gone wrong: it throws
    // for whoever first asks, which is the game's start.
    if (!_instance)
        _instance = Resources::Find<AudioLibrary>("AudioManager/AudioLibrary");
    if (!_instance)
        Log::Error("[AudioManager] Can't find AudioLibrary asset in resources folder");
    return _instance;
}

const std::vector<std::string>& AudioLibrary::ChannelArray()
{
    if (_channelArray.size() != ChannelItems.size()) {
        _channelArray.clear();
        for (const ChannelItem& item : ChannelItems)
            _channelArray.push_back(item.Id);
    }
    return _channelArray;
}

void AudioLibrary::OnLoaded()
{
    for (ChannelItem& item : ChannelItems)
        item.Rename(item.Id);
}

} // namespace PlinkardTools::AudioManager

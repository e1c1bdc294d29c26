#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "PlinkardTools/AudioManager/AudioEnums.h"

namespace PlinkardTools::AudioManager {

class AudioObject;

/// A group of players that share a volume factor and are muted together.
class AudioChannel final : public Owner {
public:
    AudioChannel(std::string name, AudioChannelTags tag, float volume = 1)
        : _name(std::move(name)), _tag(tag), _volume(volume)
    {}

    const std::string& Name() const { return _name; }
    AudioChannelTags Tag() const { return _tag; }

    float Volume() const { return _volume; }
    /// The members that are playing go back to their sound's own volume, times this.
    void SetVolume(float factor);

    bool IsMuted() const { return _isMuted; }
    void Mute(bool value);

    void Add(AudioObject& player);
    void Remove(const AudioObject& player);

private:
    std::string _name;
    AudioChannelTags _tag;
    float _volume;
    bool _isMuted = false;
    std::vector<Ref<AudioObject>> _audioObjects;
};

/// A channel, by name. Content writes just the name: `"Channel": "Music"`.
class ChannelField {
public:
    static void Describe(TypeBuilder<ChannelField>& type);

    ChannelField();
    explicit ChannelField(std::string_view id) { SetId(id); }

    const std::string& Id() const { return _id; }
    void SetId(std::string_view id);

    /// Empty when the manager has none of that name.
    Ref<AudioChannel> GetChannel() const;

private:
    std::string _id;
};

} // namespace PlinkardTools::AudioManager

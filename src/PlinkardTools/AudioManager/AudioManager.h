#pragma once

#include "Engine/Scene/Transform.h"
#include "PlinkardTools/AudioManager/AudioLibrary.h"
#include "PlinkardTools/AudioManager/AudioObject.h"

namespace PlinkardTools::AudioManager {

/// Plays sounds through a pool of players, on the library's channels. The pool belongs to the scene that is active at
/// `Initialize`, and grows when all its players are busy.
class AudioManager {
public:
    static void Initialize();
    static void CreateObjectPool();
    static Ref<AudioObject> CreateNewObject(std::string_view nameSuffix);
    static void CreateChannel(const AudioLibrary::ChannelItem& item);

    /// The player joins or leaves the channel of its sound.
    static void Add(AudioObject& player);
    static void Remove(const AudioObject& player);

    static Ref<AudioChannel> TryGetChannelFromName(std::string_view name);
    static std::vector<Ref<AudioChannel>> GetChannelsByTag(AudioChannelTags tag);

    /// These return the player. What they are not given is the sound's own.
    static Ref<AudioObject> Play(Ref<AudioData> sound, float volume, float pitch, Vec3 position);
    static Ref<AudioObject> Play(Ref<AudioData> sound) { return PlayAtPosition(sound, {}); }
    static Ref<AudioObject> PlayWithCustomVolume(Ref<AudioData> sound, float volume);
    static Ref<AudioObject> PlayWithCustomPitch(Ref<AudioData> sound, float pitch);
    static Ref<AudioObject> PlayAtPosition(Ref<AudioData> sound, Vec3 position);
    static Ref<AudioObject> PlayAtPosition(Ref<AudioData> sound, float volume, float pitch, Vec3 position);
    static Ref<AudioObject> PlayAtPositionWithCustomVolume(Ref<AudioData> sound, float volume, Vec3 position);
    static Ref<AudioObject> PlayAtPositionWithCustomPitch(Ref<AudioData> sound, float pitch, Vec3 position);

    /// Stops every pooled player of that sound.
    static void Stop(Ref<AudioData> sound);

    /// The first that is not playing, or a new one.
    static Ref<AudioObject> GetAvailablePooledObject();

    static bool IsMuted() { return _isMuted; }
    /// Unmuting also lifts what was muted by tag.
    static void MuteAll(bool muted);
    static void ToggleMuteAll() { MuteAll(!_isMuted); }
    /// Ignored while everything is muted.
    static void MuteChannelsByTag(bool muted, AudioChannelTags tag);

private:
    static Ref<AudioChannel> ChannelOrError(const AudioObject& player);

    static inline bool _isMuted = false;
    static inline std::vector<std::unique_ptr<AudioChannel>> _channels;
    static inline std::vector<Ref<AudioObject>> _audioPool;
    static inline Ref<Transform> _poolContainer;
};

} // namespace PlinkardTools::AudioManager

#pragma once

#include "Engine/Audio/AudioSource.h"

#include <AL/alc.h>

#include <span>
#include <vector>

/// While one exists, the audio sources are heard, through OpenAL Soft. There can be one at a time.
class SoundDevice final : public Owner {
public:
    enum class Output {
        Speakers,
        /// Mixes only when `Render` asks, and needs no sound card.
        Memory,
    };

    static constexpr int MemorySampleRate = 44100;
    /// A sound that finds all of them busy joins in when one comes free.
    static constexpr int VoiceCount = 64;

    /// With no sound card it logs a warning, and the game runs silent.
    explicit SoundDevice(Output output = Output::Speakers);
    ~SoundDevice() override;

    /// Holds every sound where it is, for as long as the game is in the background.
    void SetPaused(bool paused);

    /// For `Output::Memory`: mixes the next samples, in mono.
    void Render(std::span<float> samples);

private:
    /// One of the mixer's channels, and the play of a source that it is sounding.
    struct Voice {
        bool IsFollowing() const { return source && source->IsPlaying() && source->PlayCount() == playCount; }

        unsigned name = 0;
        Ref<AudioSource> source;
        std::uint32_t playCount = 0;
        /// The length of its clip; 0 while it is free.
        float length = 0;
    };

    /// The mixer's copy of a clip.
    struct Buffer {
        Ref<AudioClip> clip;
        unsigned name = 0;
    };

    bool TryOpen(Output output);
    void OnSourcesAdvanced(Roster<AudioSource>& sources);
    static void Release(Voice& voice);
    void Start(AudioSource& source);
    unsigned BufferOf(AudioClip& clip);

    ALCdevice* _device = nullptr;
    ALCcontext* _context = nullptr;
    std::vector<Voice> _voices;
    std::vector<Buffer> _buffers;
};

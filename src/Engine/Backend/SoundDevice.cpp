/*
 * Plays the audio sources through a fixed pool of OpenAL voices. Whenever the sources have
 * advanced, voices still following a play take over its settings and the others are let go; then
 * playing sources without a voice are given free ones. Clips are copied into buffers on first use,
 * and those are kept until the device ends.
 */
#include "Engine/Backend/SoundDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>

namespace {

/// The mixer runs a little behind the frame clock. A voice this many seconds from its end is left to get there.
constexpr float RingOut = 0.05f;

// Sounds are flat, so headphones get no simulated room; the limiter keeps a pile of them from clipping.
constexpr ALCint SpeakerAttributes[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
// clang-format off
constexpr ALCint MemoryAttributes[] = {
    ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT,
    ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
    ALC_FREQUENCY, SoundDevice::MemorySampleRate,
    ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE,
    0};
// clang-format on

ALint IntegerOf(ALuint voice, ALenum property)
{
    ALint value = 0;
    alGetSourcei(voice, property, &value);
    return value;
}

// For a clip of 2 seconds, a playhead at 1.97 leaves 0.03, so the voice may finish; at 1.8 it may
// not. A looping voice has no end to reach.
bool IsRingingOut(ALuint voice, float length)
{
    ALfloat playhead = 0;
    alGetSourcef(voice, AL_SEC_OFFSET, &playhead);
    return IntegerOf(voice, AL_SOURCE_STATE) == AL_PLAYING && !IntegerOf(voice, AL_LOOPING) &&
           length - playhead < RingOut;
}

void CopySettings(const AudioSource& source, ALuint voice)
{
    // A muted source keeps its voice and runs on at zero gain, so it is still in time when
    // unmuted.
    alSourcef(voice, AL_GAIN, source.IsMuted() ? 0 : source.Volume());
    alSourcef(voice, AL_PITCH, source.Speed());
    alSourcei(voice, AL_LOOPING, source.Loop());
}

} // namespace

SoundDevice::SoundDevice(Output output)
{
    if (!TryOpen(output)) {
        Log::Warning("There is no sound device: the game runs silent");
        return;
    }
    _voices.resize(VoiceCount);
    for (Voice& voice : _voices)
        alGenSources(1, &voice.name);
    AudioSource::Advanced.Add(this, &SoundDevice::OnSourcesAdvanced);
}

SoundDevice::~SoundDevice()
{
    // Voices go first, because OpenAL refuses to delete a buffer that a source still uses. Both
    // need the context, which therefore goes after them.
    for (const Voice& voice : _voices)
        alDeleteSources(1, &voice.name);
    for (const Buffer& buffer : _buffers)
        alDeleteBuffers(1, &buffer.name);
    if (_context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
    }
    if (_device)
        alcCloseDevice(_device);
}

void SoundDevice::SetPaused(bool paused)
{
    if (_context)
        paused ? alcDevicePauseSOFT(_device) : alcDeviceResumeSOFT(_device);
}

void SoundDevice::Render(std::span<float> samples)
{
    alcRenderSamplesSOFT(_device, samples.data(), static_cast<ALCsizei>(samples.size()));
}

bool SoundDevice::TryOpen(Output output)
{
    const bool isMemory = output == Output::Memory;
    _device = isMemory ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (_device)
        _context = alcCreateContext(_device, isMemory ? MemoryAttributes : SpeakerAttributes);
    // After a failure, whatever did open stays in the members for the destructor to close.
    return _context && alcMakeContextCurrent(_context);
}

void SoundDevice::OnSourcesAdvanced(Roster<AudioSource>& sources)
{
    // Releasing comes before starting: a source that was played again is then no longer found
    // among the voices, and its new play starts in this same call.
    for (Voice& voice : _voices) {
        if (voice.IsFollowing())
            CopySettings(*voice.source, voice.name);
        else if (voice.length > 0)
            Release(voice);
    }
    sources.ForEach([&](AudioSource& source) {
        if (source.IsPlaying() && std::ranges::count(_voices, Ref(source), &Voice::source) == 0)
            Start(source);
    });
}

void SoundDevice::Release(Voice& voice)
{
    // The source is forgotten even while the sound rings out. The length stays above 0 until then,
    // which keeps the voice from being reused and brings it back here at the next advance.
    voice.source = {};
    if (IsRingingOut(voice.name, voice.length))
        return;
    alSourceStop(voice.name);
    voice.length = 0;
}

void SoundDevice::Start(AudioSource& source)
{
    const auto voice = std::ranges::find(_voices, 0.0f, &Voice::length);
    // Nothing is queued: a source that is still playing at the next advance simply tries again.
    if (voice == _voices.end())
        return;
    *voice = {voice->name, source, source.PlayCount(), source.Clip()->Length()};

    alSourcei(voice->name, AL_BUFFER, static_cast<ALint>(BufferOf(*source.Clip())));
    // A source that had to wait joins at its current playhead, not at the beginning.
    alSourcef(voice->name, AL_SEC_OFFSET, source.Playhead());
    CopySettings(source, voice->name);
    alSourcePlay(voice->name);
}

unsigned SoundDevice::BufferOf(AudioClip& clip)
{
    if (const auto known = std::ranges::find(_buffers, Ref(clip), &Buffer::clip); known != _buffers.end())
        return known->name;

    const Waveform& waveform = clip.GetWaveform();
    const std::span samples(waveform.samples);
    ALuint name = 0;
    alGenBuffers(1, &name);
    alBufferData(name, waveform.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), waveform.sampleRate);
    _buffers.push_back({clip, name});
    return name;
}

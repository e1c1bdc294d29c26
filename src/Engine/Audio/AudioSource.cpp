/*
 * Keeps the enabled sources in one roster and moves their playheads on once a frame, in the audio
 * phase, before raising Advanced with that same roster. Play, Pause and Stop only change a
 * source's state and playhead; Advance does the moving, looping and ending. Enabling adds a source
 * to the roster and disabling takes it out, so a disabled one is not moved.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Engine.h"
#include "Engine/Scene/FrameLoop.h"

namespace {

constexpr float MinSpeed = 0.01f;
constexpr float MaxSpeed = 8;

Roster<AudioSource> sources;

const FrameSystem audioSystem(FramePhase::Audio, &AudioSource::AdvanceAll);

} // namespace

REGISTER_TYPE(AudioSource);

void AudioSource::Describe(TypeBuilder<AudioSource>& type)
{
    // Code hands most sources their clip; with none, playing does nothing.
    type.Field("clip", &AudioSource::_clip).With(Optional{});
    type.Field("volume", &AudioSource::_volume).With(Ranges::Fraction);
    type.Field("pitch", &AudioSource::_pitch).With(Range{MinSpeed, MaxSpeed});
    type.Field("loop", &AudioSource::_loop);
    type.Field("mute", &AudioSource::_mute);
    type.Field("playOnAwake", &AudioSource::_playOnAwake);
    type.Method("Play", &AudioSource::Play);
    type.Method("Stop", &AudioSource::Stop);
}

void AudioSource::AdvanceAll()
{
    sources.ForEach([](AudioSource& source) { source.Advance(); });
    Advanced.Raise(sources);
}

void AudioSource::Play()
{
    // Not IsActiveAndEnabled: a neighbour may call this from an enable hook that comes before ours.
    if (!IsEnabled() || !GetSceneObject().IsActiveInHierarchy()) {
        Log::Write(LogType::Warning, "A disabled audio source cannot play", this);
        return;
    }
    if (!_clip)
        return;
    if (_state != State::Paused)
        _playhead = 0;
    _state = State::Playing;
    _isStarting = true;
    ++_playCount;
}

void AudioSource::Pause()
{
    if (IsPlaying())
        _state = State::Paused;
}

void AudioSource::Stop()
{
    _state = State::Stopped;
    _playhead = 0;
}

void AudioSource::SetClip(Ref<AudioClip> clip)
{
    // Stopping first keeps the old clip's playhead from being carried into the new one.
    Stop();
    _clip = clip;
}

float AudioSource::Volume() const
{
    return Math::Clamp01(_volume);
}

float AudioSource::Speed() const
{
    // NaN is caught first because std::clamp would hand it through. A pitch of -2 gives 2, and 0
    // gives 0.01.
    return std::isnan(_pitch) ? 1 : std::clamp(std::abs(_pitch), MinSpeed, MaxSpeed);
}

void AudioSource::OnEnable()
{
    sources.Add(*this);
    if (_playOnAwake)
        Play();
}

void AudioSource::OnDisable()
{
    sources.Remove(*this);
    Stop();
}

void AudioSource::Advance()
{
    if (!IsPlaying())
        return;
    if (!std::exchange(_isStarting, false))
        _playhead += Time::UnscaledDelta() * Speed();

    const double length = _clip ? _clip->Length() : 0;
    if (_playhead < length)
        return;
    // The overshoot is kept, so loops do not drift: 2.3 s into a clip of 2 s goes on at 0.3 s. A
    // length of 0 stops instead, as fmod by 0 gives NaN.
    if (_loop && length > 0)
        _playhead = std::fmod(_playhead, length);
    else
        Stop();
}

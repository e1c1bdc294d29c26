#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Roster.h"
#include "Engine/Scene/Component.h"

/// Plays one clip at a time, equally loud wherever it stands and whatever the time scale. Disabling it stops it.
///
/// It keeps its own place in the clip by the frame clock, and the sound device only follows. So a sound ends in the
/// same frame with a sound card and without one, and a replayed run stays the same.
class AudioSource final : public Component {
public:
    /// Once a frame, with all the enabled sources, for the sound device.
    static inline Event<Roster<AudioSource>&> Advanced;

    static void Describe(TypeBuilder<AudioSource>& type);
    /// The engine calls this once a frame.
    static void AdvanceAll();

    /// Goes on from where it was paused, and otherwise starts from the beginning. With no clip it does nothing.
    void Play();
    void Pause();
    void Stop();
    /// False once paused, stopped or at the end of a clip that does not loop. Muting makes no difference.
    bool IsPlaying() const { return _state == State::Playing; }

    Ref<AudioClip> Clip() const { return _clip; }
    /// Stops whatever is playing or paused.
    void SetClip(Ref<AudioClip> clip);

    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }

    /// Whether it plays whenever it is enabled.
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }

    /// Held within 0 and 1.
    float Volume() const;
    void SetVolume(float volume) { _volume = volume; }

    bool IsMuted() const { return _mute; }
    void SetMuted(bool muted) { _mute = muted; }

    /// 2 is twice as fast and an octave higher.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch) { _pitch = pitch; }
    /// What the pitch comes to: nothing plays backwards, stands still or outruns the mixer.
    float Speed() const;

    /// Its place in the clip, in seconds at a pitch of 1.
    float Playhead() const { return static_cast<float>(_playhead); }
    /// Changes with every `Play`, so that a restart can be told from a sound that is still going.
    std::uint32_t PlayCount() const { return _playCount; }

private:
    enum class State { Stopped, Playing, Paused };

    void OnEnable() override;
    void OnDisable() override;

    void Advance();

    Ref<AudioClip> _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _mute = false;
    bool _playOnAwake = true;

    State _state = State::Stopped;
    /// The frame that starts a sound lies before it, and must not count towards its length.
    bool _isStarting = false;
    double _playhead = 0;
    std::uint32_t _playCount = 0;
};

#pragma once

#include "Engine/Animation/AnimationRig.h"
#include "Engine/Core/Event.h"
#include "Engine/Reflection/EventList.h"

struct FrameSystem;

/// Plays a cut scene on scaled time: clips on objects, objects shown for a while, and calls at set moments.
/// It comes after the animators in the frame, so its clips win over theirs. Disabling it stops it.
class TimelinePlayer final : public Component {
public:
    /// A clip on an object, which keeps the last pose afterwards.
    struct Motion {
        static void Describe(TypeBuilder<Motion>& type);
        void Check() const;

        float End() const { return at + duration.value_or(clip->Length()); }

        float at = 0;
        /// The clip's length unless given.
        std::optional<float> duration;
        Ref<Transform> target;
        Ref<AnimationClip> clip;
    };

    /// An object that is active during its spans, and inactive for the rest of the timeline and after it.
    struct Activation {
        static void Describe(TypeBuilder<Activation>& type);

        float at = 0;
        float duration = 0;
        Ref<SceneObject> target;
    };

    struct Cue {
        static void Describe(TypeBuilder<Cue>& type);

        float at = 0;
        EventList calls;
    };

    static void Describe(TypeBuilder<TimelinePlayer>& type);

    /// From the beginning. Does nothing while it is playing, and is a warning while it is disabled or inactive.
    void Play();
    /// Ends it where it is.
    void Stop();
    bool IsPlaying() const { return _isPlaying; }

    /// In seconds: up to the end of the last thing in it, or as long as content says if that is longer.
    double Duration() const;

    bool playOnStart = false;

    Event<TimelinePlayer&> Played;
    /// At its end, or when it is stopped.
    Event<TimelinePlayer&> Stopped;

private:
    void OnStart() override;
    void OnDisable() override { Stop(); }
    void Advance();
    void Pose(double before);
    void Activate() const;

    std::vector<Motion> _motions;
    std::vector<Activation> _activations;
    std::vector<Cue> _cues;
    float _duration = 0;

    /// One to each motion.
    std::vector<AnimationRig> _rigs;
    /// Empty until its first frame.
    std::optional<double> _time;
    bool _isPlaying = false;

    static const FrameSystem _system;
};

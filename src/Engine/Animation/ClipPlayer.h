#pragma once

#include "Engine/Animation/AnimationRig.h"

struct FrameSystem;

/// Plays one clip at a time, by name, for things too simple for a state machine. A clip that does not loop stops in
/// its last pose.
class ClipPlayer final : public Component {
public:
    static void Describe(TypeBuilder<ClipPlayer>& type);

    /// From its beginning. A name that is not among `clips` is a warning, and changes nothing.
    bool Play(const std::string& name);
    void Stop() { _isPlaying = false; }
    bool IsPlaying() const { return _isPlaying; }

    /// Poses the clip last played as it is that many seconds in, at once. It plays on from there.
    void Sample(double seconds);

    std::vector<Ref<AnimationClip>> clips;
    /// Plays the first clip whenever the component is enabled.
    bool playOnEnable = false;
    float speed = 1;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Advance();

    Ref<AnimationClip> _clip;
    double _time = 0;
    bool _isPlaying = false;
    AnimationRig _rig;

    static const FrameSystem _system;
};

#pragma once

#include "Engine/Animation/AnimationTrack.h"
#include "Engine/Scene/Asset.h"

/// A stretch of movement: tracks for bones or for any other described fields. It is a part of a model, such as
/// "Models/Characters/Hero#Walk", or written as content; see docs/animation.md.
class AnimationClip final : public Asset {
public:
    static void Describe(TypeBuilder<AnimationClip>& type);

    /// In seconds: up to its last key, or as long as content says if that is longer.
    float Length() const { return _length; }

    /// Right even while content is being checked, before a clip written in place has taken its name.
    std::string_view GivenName() const { return _givenName.empty() ? Name() : _givenName; }
    bool IsNamed(std::string_view name) const { return name == GivenName(); }

    /// Where it stands after playing that long: wrapped round when it loops, else held at its ends.
    float TimeAfter(double seconds) const;

    const std::vector<AnimationTrack>& Tracks() const { return _tracks; }
    /// Only before the clip is first played. The track needs a key.
    void AddTrack(AnimationTrack track);

    bool loop = false;

private:
    void OnLoaded() override;

    std::vector<AnimationTrack> _tracks;
    float _length = 0;
    /// For a clip written in place, which has no file to be named after.
    std::string _givenName;
};

#include "Engine/Animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

REGISTER_TYPE(AnimationClip);

void AnimationClip::Describe(TypeBuilder<AnimationClip>& type)
{
    type.Field("name", &AnimationClip::_givenName);
    type.Field("length", &AnimationClip::_length).With(Ranges::Duration);
    type.Field("loop", &AnimationClip::loop);
    // A clip of no tracks poses nothing, and is how a state that only fills a slot for an override is written.
    type.Field("tracks", &AnimationClip::_tracks).With(Optional{});
}

float AnimationClip::TimeAfter(double seconds) const
{
    if (loop && _length > 0)
        return static_cast<float>(seconds - std::floor(seconds / _length) * _length);
    return std::clamp(static_cast<float>(seconds), 0.0f, _length);
}

void AnimationClip::AddTrack(AnimationTrack track)
{
    _length = std::max(_length, track.keys.back().at);
    _tracks.push_back(std::move(track));
}

void AnimationClip::OnLoaded()
{
    if (!_givenName.empty())
        SetName(_givenName);
    _length = std::max(_length, 0.0f);
    for (const AnimationTrack& track : _tracks)
        _length = std::max(_length, track.keys.back().at);
}

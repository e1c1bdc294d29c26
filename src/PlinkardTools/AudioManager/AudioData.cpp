#include "PlinkardTools/AudioManager/AudioData.h"

#include "Engine/Core/Math/Random.h"
#include "PlinkardTools/AudioManager/AudioManager.h"

namespace PlinkardTools::AudioManager {

namespace {

int AnyIndex(const std::vector<Ref<AudioClip>>& clips)
{
    return Random::Range(0, static_cast<int>(clips.size()));
}

} // namespace

REGISTER_TYPE(AudioData);

namespace {

/// Factors of the speed that a clip plays at, as far as the sound device goes either way.
constexpr Range Pitches{0.01, 8};

} // namespace

void AudioData::Describe(TypeBuilder<AudioData>& type)
{
    type.Field("AudioClips", &AudioData::AudioClips).With(Required{});
    type.Field("ShuffleMode", &AudioData::ShuffleMode);
    type.Field("Channel", &AudioData::Channel);
    type.Field("PlayOnAwake", &AudioData::PlayOnAwake);
    type.Field("Loop", &AudioData::Loop);
    type.Field("VolumeMix", &AudioData::VolumeMix).With(Ranges::Fraction);
    type.Field("Volume", &AudioData::Volume).With(Ranges::Fraction);
    type.Field("RandomizePitch", &AudioData::RandomizePitch);
    type.Field("_pitch", &AudioData::_pitch).With(Pitches);
    type.Field("_minPitch", &AudioData::_minPitch).With(Pitches);
    type.Field("_maxPitch", &AudioData::_maxPitch).With(Pitches);
    type.Check(&AudioData::Check);
}

void AudioData::Check() const
{
    if (_minPitch > _maxPitch)
        throw Limits::FieldFault("_minPitch", fmt::format("is {}, above _maxPitch, {}", _minPitch, _maxPitch));
}

Ref<AudioObject> AudioData::Play()
{
    return AudioManager::Play(this);
}

std::string AudioData::ID() const
{
    std::string id = Name();
    std::replace(id.begin(), id.end(), ' ', '_');
    return id;
}

float AudioData::GetPitch() const
{
    return RandomizePitch ? Random::Range(_minPitch, _maxPitch) : _pitch;
}

Ref<AudioClip> AudioData::GetClip()
{
    if (AudioClips.size() < 2)
        return AudioClips.empty() ? nullptr : AudioClips.front();

    switch (ShuffleMode) {
    case AudioShuffleModes::Order: return NextInOrder();
    case AudioShuffleModes::Random: return AudioClips[AnyIndex(AudioClips)];
    case AudioShuffleModes::RandomWithoutRepetitions: return AnyButThePrevious();
    }
    return {};
}

void AudioData::Init()
{
    _currentClipIndex = 0;
    _availableClips = AudioClips;
    _previousClip = {};
}

Ref<AudioClip> AudioData::NextInOrder()
{
    const Ref<AudioClip> clip = AudioClips.at(_currentClipIndex);
    _currentClipIndex = (_currentClipIndex + 1) % AudioClips.size();
    return clip;
}

Ref<AudioClip> AudioData::AnyButThePrevious()
{
    const int index = AnyIndex(_availableClips);
    const Ref<AudioClip> clip = _availableClips.at(index);
    _availableClips.erase(_availableClips.begin() + index);
    if (_previousClip)
        _availableClips.push_back(_previousClip);
    _previousClip = clip;
    return clip;
}

} // namespace PlinkardTools::AudioManager

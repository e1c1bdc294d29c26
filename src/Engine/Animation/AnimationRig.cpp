/*
 * Turns clips into field writes. `Bind` resolves each track to an index in `_channels`, shared by
 * the clips that drive the same field, and returns the clip's index in `_clips`. In a frame, `Mix`
 * adds weighted samples to the channels, `NextLayer` makes the sum so far the base for the layer
 * above, and `Apply` writes the sums and puts the channels back to rest. Both lists only grow, so
 * a binding stays valid as long as the rig.
 */
#include "Engine/Animation/AnimationRig.h"

#include "Engine/Engine.h"

#include <cstring>

namespace {

using Kind = AnimationTrack::Kind;

Vec4 ToNumbers(Quat rotation)
{
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

// Weighted sums of quaternions are not of unit length, so the result is normalised before it
// reaches a field.
Quat ToRotation(Vec4 numbers)
{
    return glm::normalize(Quat(numbers.w, numbers.x, numbers.y, numbers.z));
}

// The slash check makes the mask "Spine" take in "Spine/Arm" but not "Spine2".
bool IsWithin(std::string_view path, std::string_view mask)
{
    return mask.empty() || (path.starts_with(mask) && (path.size() == mask.size() || path[mask.size()] == '/'));
}

std::byte* BytesOf(Object& object)
{
    return reinterpret_cast<std::byte*>(&object);
}

Component* FindComponent(const SceneObject& object, const Type* type)
{
    for (const auto& component : object.Components()) {
        if (type && component->GetType().DerivesFrom(*type))
            return component.get();
    }
    return nullptr;
}

// Bools and integers take a key's value as it stands, without blending towards the next. Euler
// angles are blended as angles and only then become a quaternion, the form in which rotations are
// mixed.
Vec4 Sample(const AnimationTrack& track, Kind kind, float time)
{
    if (kind == Kind::Bool || kind == Kind::Integer)
        return track.keys[track.KeyBefore(time)].value.values;
    const Vec4 value = track.Sample(time);
    const bool isEuler = kind == Kind::Rotation && track.keys[0].value.count == 3;
    return isEuler ? ToNumbers(FromEuler(value)) : value;
}

} // namespace

AnimationRig::Binding AnimationRig::Bind(const AnimationClip& clip, const Transform& root, std::string_view mask)
{
    // The mask is part of the match, since it decides which tracks get a channel.
    const auto isSame = [&](const BoundClip& each) { return each.clip == &clip && each.mask == mask; };
    if (const auto known = std::ranges::find_if(_clips, isSame); known != _clips.end())
        return static_cast<Binding>(known - _clips.begin());

    BoundClip bound{clip, std::string(mask), {}};
    bound.channels.reserve(clip.Tracks().size());
    for (const AnimationTrack& track : clip.Tracks())
        bound.channels.push_back(IsWithin(track.path, mask) ? ChannelFor(track, root) : -1);
    _clips.push_back(std::move(bound));
    return static_cast<Binding>(_clips.size() - 1);
}

int AnimationRig::ChannelFor(const AnimationTrack& track, const Transform& root)
{
    Channel channel = Locate(track, root);
    if (!channel.target) {
        Log::Warning("{} has no \"{}\" at \"{}\" to animate", root.Path(), track.field, track.path);
        return -1;
    }

    // A vector and its first number can share an address, so the type is compared too.
    const auto known = std::ranges::find_if(_channels, [&](const Channel& each) {
        return each.target == channel.target && each.offset == channel.offset && each.type == channel.type;
    });
    if (known != _channels.end())
        return static_cast<int>(known - _channels.begin());

    channel.shape = AnimationTrack::Shape::Of(*channel.type);
    // `Read` goes by the shape, which is why that is set first. Rest is read only for a new
    // channel, so binding another clip in mid-play does not take a posed value for rest.
    channel.rest = channel.below = channel.value = Read(channel);
    _channels.push_back(channel);
    return static_cast<int>(_channels.size() - 1);
}

AnimationRig::Channel AnimationRig::Locate(const AnimationTrack& track, const Transform& root)
{
    Channel channel;
    const Ref<Transform> place = root.Find(track.path);
    if (!place)
        return channel;

    if (track.field == AnimationTrack::ActiveField) {
        channel.target = place->GetSceneObject();
        channel.type = &TypeOf<bool>();
        channel.setSwitch = [](Object& object, bool on) { static_cast<SceneObject&>(object).SetActive(on); };
    } else if (Component* component = FindComponent(place->GetSceneObject(), track.ComponentClass())) {
        const ValuePlace value = FindValue(*component, track.FieldPath());
        if (!value)
            return channel;
        channel.target = component;
        channel.type = value.type;
        // An offset, so that `Write` can look up the target afresh and skip one that is gone.
        channel.offset = static_cast<std::byte*>(value.address) - BytesOf(*component);
        if (track.FieldPath() == "enabled")
            channel.setSwitch = [](Object& object, bool on) { static_cast<Component&>(object).SetEnabled(on); };
    }
    return channel;
}

void AnimationRig::Prefetch() const
{
    for (const Channel& channel : _channels) {
        __builtin_prefetch(&channel.value);
        if (Object* target = channel.target.Get()) {
            __builtin_prefetch(target);
            __builtin_prefetch(BytesOf(*target) + channel.offset);
        }
    }
}

void AnimationRig::Mix(Binding binding, float time, float weight)
{
    if (binding == Binding::None || weight <= 0)
        return;

    const BoundClip& bound = _clips[static_cast<std::size_t>(binding)];
    const std::vector<AnimationTrack>& tracks = bound.clip->Tracks();
    for (std::size_t i = 0; i < bound.channels.size(); ++i) {
        if (bound.channels[i] < 0)
            continue;
        Channel& channel = _channels[bound.channels[i]];
        Vec4 sample = Sample(tracks[i], channel.shape.kind, time);
        // A quaternion and its negative are one rotation; the nearer of the two blends the short way round.
        if (channel.shape.kind == Kind::Rotation && glm::dot(sample, channel.value) < 0)
            sample = -sample;
        // Each clip adds its difference from the layers below. With 10 below, samples of 20 at
        // weight 0.25 and 30 at 0.75 give 10 + 2.5 + 15 = 27.5; the first alone gives 12.5.
        channel.value += (sample - channel.below) * weight;
        channel.isDriven = true;
    }
}

void AnimationRig::NextLayer()
{
    for (Channel& channel : _channels)
        channel.below = channel.value;
}

void AnimationRig::Apply()
{
    // By index, since a write may run hooks that bind more clips.
    for (std::size_t i = 0; i < _channels.size(); ++i) {
        // `Write` gets a copy, since its hooks may make `_channels` grow and move. The reference
        // is used only before that call.
        const Channel posed = _channels[i];
        Channel& channel = _channels[i];
        channel.below = channel.value = channel.rest;
        channel.wasDriven = std::exchange(channel.isDriven, false);
        // In the first frame that no clip drives it, the value is still rest, and `wasDriven` has
        // it written once. The frame after that writes nothing.
        if (posed.isDriven || posed.wasDriven)
            Write(posed);
    }
}

Vec4 AnimationRig::Read(const Channel& channel)
{
    if (const auto object = channel.target.As<SceneObject>())
        return {object->IsActiveSelf(), 0, 0, 0};

    const void* address = BytesOf(*channel.target) + channel.offset;
    Vec4 value{};
    switch (channel.shape.kind) {
    case Kind::Floats: std::memcpy(&value.x, address, channel.shape.width * sizeof(float)); break;
    case Kind::Rotation: value = ToNumbers(*static_cast<const Quat*>(address)); break;
    case Kind::Double: value.x = static_cast<float>(*static_cast<const double*>(address)); break;
    case Kind::Integer: value.x = static_cast<float>(channel.type->integer.get(address)); break;
    case Kind::Bool: value.x = *static_cast<const bool*>(address); break;
    }
    return value;
}

void AnimationRig::Write(const Channel& channel)
{
    Object* target = channel.target.Get();
    if (!target)
        return;

    const Vec4& value = channel.value;
    // A mixed switch counts as on from a half upwards.
    const bool isOn = value.x >= 0.5f;
    if (channel.setSwitch)
        return channel.setSwitch(*target, isOn);

    void* address = BytesOf(*target) + channel.offset;
    switch (channel.shape.kind) {
    case Kind::Floats: std::memcpy(address, &value, channel.shape.width * sizeof(float)); break;
    case Kind::Rotation: *static_cast<Quat*>(address) = ToRotation(value); break;
    case Kind::Double: *static_cast<double*>(address) = value.x; break;
    // Mixing can fall between integers: 2 at weight 0.3 with 4 at 0.7 gives 3.4, written as 3.
    case Kind::Integer: channel.type->integer.set(address, Math::RoundToInt(value.x)); break;
    case Kind::Bool: *static_cast<bool*>(address) = isOn; break;
    }
    target->OnFieldsChanged();
}

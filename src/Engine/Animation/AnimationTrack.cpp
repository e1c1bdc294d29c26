/*
 * Reads tracks from content, checks them and samples them. The short forms of content become `Key`
 * and `Numbers`; `Check` then follows `field` through the described types to learn how many
 * numbers each key must have. `Sample` finds its key with `KeyBefore`, and both count on what
 * `Check` demands: at least one key, in order of time.
 */
#include "Engine/Animation/AnimationTrack.h"

#include "Engine/Core/Math/Math.h"
#include "Engine/Reflection/TypeBuilder.h"

#include <fmt/core.h>

namespace {

using Numbers = AnimationTrack::Numbers;

// The copy fills `values` from `x` onwards, so a fifth number would run past its end.
Numbers ToNumbers(std::span<const float> list)
{
    if (list.empty() || list.size() > 4)
        throw std::invalid_argument(fmt::format("expected a value of 1 to 4 numbers, found {}", list.size()));
    Numbers numbers{.count = static_cast<int>(list.size())};
    std::ranges::copy(list, &numbers.values.x);
    return numbers;
}

const Type& TypeOfField(const AnimationTrack& track)
{
    if (track.field == AnimationTrack::ActiveField)
        return TypeOf<bool>();

    const Type* type = track.ComponentClass();
    for (std::string_view rest = track.FieldPath(); type;) {
        const std::size_t dot = rest.find('.');
        const Field* field = type->FindField(rest.substr(0, dot));
        type = field ? field->type : nullptr;
        if (type && dot == std::string_view::npos)
            return *type;
        // After a last name that was not found, `dot` is npos and npos + 1 wraps to 0: nothing is
        // removed, and the null type ends the loop.
        rest.remove_prefix(dot + 1);
    }
    throw std::invalid_argument(fmt::format("there is no field \"{}\"", track.field));
}

} // namespace

AnimationTrack::Shape AnimationTrack::Shape::Of(const Type& type)
{
    // Three, because content gives Euler angles. `AnimationClip::AddTrack` does not call `Check`,
    // so keys added there may hold the four numbers of a quaternion.
    if (type.Is<Quat>())
        return {Kind::Rotation, 3};
    if (type.Is<Vec2>() || type.Is<Vec3>() || type.Is<Vec4>() || type.Is<Color>() || type.Is<Rect>())
        return {Kind::Floats, static_cast<int>(type.fields.size())};

    switch (type.kind) {
    case Type::Kind::Float: return {Kind::Floats};
    case Type::Kind::Double: return {Kind::Double};
    case Type::Kind::Integer:
    case Type::Kind::Enum: return {Kind::Integer};
    case Type::Kind::Bool: return {Kind::Bool};
    default: throw std::invalid_argument("only numbers, bools, vectors, colours and rotations can be animated");
    }
}

void AnimationTrack::Numbers::Describe(TypeBuilder<Numbers>& type)
{
    type.Shorthand(+[](const bool& isOn) { return Numbers{Vec4(isOn, 0, 0, 0), 1}; });
    type.Shorthand(+[](const float& number) { return Numbers{Vec4(number, 0, 0, 0), 1}; });
    type.Shorthand(+[](const std::vector<float>& list) { return ToNumbers(list); });
    type.Shorthand(+[](const std::string& text) {
        if (const auto color = Color::TryParse(text))
            return Numbers{Vec4(color->r, color->g, color->b, color->a), 4};
        throw std::invalid_argument(fmt::format("\"{}\" is not a colour", text));
    });
}

void AnimationTrack::Key::Describe(TypeBuilder<Key>& type)
{
    type.Field("at", &Key::at).With(Ranges::Duration);
    type.Field("value", &Key::value);
    type.Field("ease", &Key::ease);
    // [0.5, 1, 2, 3] is the value 1, 2, 3 at 0.5 seconds. A time alone leaves an empty list, which
    // `ToNumbers` rejects.
    type.Shorthand(+[](const std::vector<float>& list) {
        if (list.empty())
            throw std::invalid_argument("expected a time and a value");
        return Key{list[0], ToNumbers(std::span(list).subspan(1))};
    });
}

void AnimationTrack::Describe(TypeBuilder<AnimationTrack>& type)
{
    type.Field("path", &AnimationTrack::path);
    type.Field("field", &AnimationTrack::field);
    type.Field("keys", &AnimationTrack::keys).With(Required{});
    type.Field("stepped", &AnimationTrack::stepped);
    type.Check(&AnimationTrack::Check);
}

void AnimationTrack::Check() const
{
    const int width = Shape::Of(TypeOfField(*this)).width;
    // Two keys may share a time, which makes a jump: at that time `KeyBefore` gives the later one.
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Key::at))
        throw std::invalid_argument("a track needs keys, in order of time");
    if (std::ranges::any_of(keys, [&](const Key& key) { return key.value.count != width; }))
        throw std::invalid_argument(fmt::format("each value of \"{}\" needs {} numbers", field, width));
}

Vec4 AnimationTrack::Sample(float time) const
{
    const std::size_t index = KeyBefore(time);
    const Key& from = keys[index];
    if (stepped || index + 1 == keys.size() || time <= from.at)
        return from.value.values;

    const Key& to = keys[index + 1];
    // `to.at` is later than `time` here, so the divisor is above zero. Between keys at 1 and 3, a
    // time of 1.5 gives 0.25.
    const float t = (time - from.at) / (to.at - from.at);
    return Math::LerpUnclamped(from.value.values, to.value.values, to.ease == Ease::Linear ? t : Eased(to.ease, t));
}

std::size_t AnimationTrack::KeyBefore(float time) const
{
    // Baked keys are evenly spaced, so that this first guess is nearly always right.
    const std::size_t last = keys.size() - 1;
    // With keys at 0, 1, 2, 3 and 4, a time of 2.5 gives 0.625 * 4 = 2.5, so index 2 at once. For
    // uneven keys the loops walk from the guess to the right one.
    auto index = static_cast<std::size_t>(Math::Clamp01(time / keys[last].at) * static_cast<float>(last));
    while (index > 0 && keys[index].at > time)
        --index;
    while (index < last && keys[index + 1].at <= time)
        ++index;
    return index;
}

const Type* AnimationTrack::ComponentClass() const
{
    return Types::Find(std::string_view(field).substr(0, field.find('.')));
}

// Without a dot, npos + 1 wraps to 0 and this is the whole of `field`. The view points into
// `field`, so it lasts no longer than that text.
std::string_view AnimationTrack::FieldPath() const
{
    return std::string_view(field).substr(field.find('.') + 1);
}

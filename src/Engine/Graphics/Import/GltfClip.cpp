/*
 * Turns an animation's channels into tracks in the engine's coordinates. A channel's target path
 * picks a row of `Properties`, which names the field and the conversion, and its sampler gives the
 * times and values. A track is added only once it is read whole, but those added before a failure
 * stay in the clip.
 */
#include "Engine/Graphics/Import/GltfClip.h"

#include <algorithm>

namespace {

// `toEngine` also gets the converted key before, which only rotation needs.
struct Property {
    std::string_view gltfName;
    std::string_view field;
    int width;
    Vec4 (*toEngine)(Vec4 value, Vec4 previous);
};

// A quaternion and its negative are the same rotation. After (0, 0, 0, 1), a key of (0, 0, 0, -1)
// has a dot product of -1 and is negated. The first key meets zeros and stays as it is.
Vec4 ToEngineRotation(Vec4 value, Vec4 previous)
{
    const Quat rotation = GltfFile::ToEngineRotation(value);
    const Vec4 numbers(rotation.x, rotation.y, rotation.z, rotation.w);
    // On the side of the key before, so that a straight line between the two is the short way round.
    return glm::dot(numbers, previous) < 0 ? -numbers : numbers;
}

constexpr Property Properties[] = {
    {"translation", "Transform.position", 3, [](Vec4 value, Vec4) { return Vec4(GltfFile::ToEngineVector(value), 0); }},
    {"rotation", "Transform.rotation", 4, &ToEngineRotation},
    {"scale", "Transform.scale", 3, [](Vec4 value, Vec4) { return value; }},
};

AnimationTrack ReadTrack(GltfFile& file, const tinygltf::AnimationSampler& sampler, const Property& property)
{
    // A spline has a tangent on either side of each value. They are dropped, and its keys joined by straight lines.
    const std::size_t stride = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
    // A spline of 2 times needs 6 values: 6 / 3 is 2, with nothing left over.
    const std::size_t count = file.CountOf(sampler.input);
    // Before either is read, so that a long list costs nothing.
    if (count == 0 || file.CountOf(sampler.output) / stride != count || file.CountOf(sampler.output) % stride != 0)
        throw std::invalid_argument("an animation needs one value to each of its times, in order");
    file.Take(GltfFile::Total::Keys, count);
    const std::vector<double> times = file.ReadNumbers(sampler.input, 1);
    const std::vector<Vec4> values = file.ReadVectors(sampler.output);
    // Equal times pass; only a step backwards is refused.
    if (!std::ranges::is_sorted(times))
        throw std::invalid_argument("an animation needs one value to each of its times, in order");

    AnimationTrack track;
    track.field = property.field;
    track.stepped = sampler.interpolation == "STEP";
    Vec4 value{};
    track.keys.reserve(times.size());
    for (std::size_t i = 0; i < times.size(); ++i) {
        // With a stride of 3 this is the middle of each three, so key 2 reads entry 7; with a
        // stride of 1 it is entry i itself.
        value = property.toEngine(values[i * stride + stride / 2], value);
        track.keys.push_back({static_cast<float>(times[i]), {value, property.width}});
    }
    return track;
}

} // namespace

void ReadGltfClip(GltfFile& file, const tinygltf::Animation& animation,
                  const std::vector<std::optional<std::string>>& nodePaths, AnimationClip& clip)
{
    // Only a true boolean counts; the number 1 does not.
    clip.loop = animation.extras.Has("loop") && animation.extras.Get("loop") == tinygltf::Value(true);
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
        const auto property = std::ranges::find(Properties, channel.target_path, &Property::gltfName);
        const std::optional<std::string>& path = GltfFile::At(nodePaths, channel.target_node);
        if (property == std::end(Properties) || !path)
            continue;
        // Counted after the skip above, so that channels left out cost nothing.
        file.Take(GltfFile::Total::Channels, 1);
        AnimationTrack track = ReadTrack(file, GltfFile::At(animation.samplers, channel.sampler), *property);
        track.path = *path;
        clip.AddTrack(std::move(track));
    }
}

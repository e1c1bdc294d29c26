/*
 * Turns the key poses of a model's clips into evenly spaced frames of bone placements. For each
 * clip a Timeline reads and completes the keys once, then is asked for the pose at each step, and
 * the pose is applied to the skeleton. A grounded clip also has each frame shifted by the height
 * of the skinned mesh's lowest point.
 */
#include "assetforge/Models/Clips.h"

#include "assetforge/Models/Pose.h"
#include "assetforge/Recipes/Value.h"

#include <algorithm>

namespace Forge {
namespace {

constexpr float FramesPerSecond = 30;
/// A short clip gets more frames a second, because slow motion stretches it.
constexpr int FewestSteps = 24;

using Ease = float (*)(float);

constexpr Ease Linear = [](float t) { return t; };
// "flow" has no function, and At takes that as the sign to use the curve. The others run from 0 at
// t 0 to 1 at t 1. "overshoot" passes 1 on the way: t 0.5 gives 1 + 0.25 * 0.35 = 1.0875.
constexpr Option<Ease> Eases[] = {
    {"flow", nullptr},
    {"linear", Linear},
    {"in", [](float t) { return t * t; }},
    {"out", [](float t) { return t * (2 - t); }},
    {"inOut", [](float t) { return t * t * (3 - 2 * t); }},
    {"overshoot", [](float t) { return 1 + (t - 1) * (t - 1) * (2.7f * t - 1); }},
};

struct Key {
    /// As a share of the clip's length.
    float Time;
    Pose Posture;
    /// How this key is reached. With none, the motion flows through its keys along a curve.
    Ease Arrival = nullptr;
};

/// The key poses of one clip, and the motion between them.
class Timeline {
public:
    Timeline(const Value& clip, const Skeleton& skeleton, const NamedPoses& named) : _loops(clip.Flag("loop"))
    {
        const auto read = [&](const Value& owner, std::string_view name) {
            const auto pose = owner.Find(name);
            return pose ? Pose::Read(*pose, skeleton, named) : Pose();
        };
        const bool alternates = clip.Flag("alternate");
        for (const auto& key : clip["keys"].Items(1)) {
            const auto time = key["at"].Number(Fraction);
            // Times that strictly rise keep the spans that At divides by above zero. In an
            // alternating clip the limit of 0.5 leaves room for the mirrored copies, which take
            // the second half.
            if ((_keys.empty() ? time != 0 : time <= _keys.back().Time) || (alternates && time >= 0.5f))
                key["at"].Fail("keys start at 0 and rise, staying under 0.5 in a clip that alternates");
            const auto pose = read(key, "pose");
            _keys.push_back({time, key.Flag("mirror") ? pose.Mirrored(skeleton) : pose,
                             key.Find("ease") ? key["ease"].Choose(Eases) : nullptr});
        }
        // A key at 0.2 returns mirrored at 0.7. The loop walks a copy, because push_back may move
        // the keys it would be reading.
        if (alternates)
            for (const auto& key : std::vector(_keys))
                _keys.push_back({key.Time + 0.5f, key.Posture.Mirrored(skeleton), key.Arrival});
        Close(clip);
        // Comes after Close, so that the closing key gets these too, and after the mirroring, so
        // that neither is mirrored.
        for (auto& key : _keys) {
            key.Posture.Override(read(clip, "hold"));
            key.Posture.Add(read(clip, "add"));
        }
    }

    // Blends the two keys around a time. With keys at 0, 0.5 and 1, time 0.75 lies between the
    // last two, with span 0.5 and t 0.5. The constructor leaves at least two keys, the first at 0
    // and the last at 1, so index 1 exists.
    Pose At(float time) const
    {
        std::size_t to = 1;
        while (to + 1 < _keys.size() && _keys[to].Time < time)
            ++to;
        const auto span = _keys[to].Time - _keys[to - 1].Time;
        const auto t = (time - _keys[to - 1].Time) / span;
        const auto ease = _keys[to].Arrival;
        const auto progress = ease ? ease(t) : glm::smoothstep(0.f, 1.f, t);

        Pose pose;
        pose.Add(_keys[to - 1].Posture, 1 - progress);
        pose.Add(_keys[to].Posture, progress);
        if (!ease) {
            // With these two terms the blend is a cubic Hermite curve.
            pose.Add(VelocityAt(to - 1), span * t * (1 - t) * (1 - t));
            pose.Add(VelocityAt(to), span * t * t * (t - 1));
        }
        return pose;
    }

private:
    /// Makes sure of a key at the very end.
    void Close(const Value& clip)
    {
        if (_keys.back().Time < 1) {
            // A loop comes back to its first posture, by the first key's own ease. Any other clip
            // holds its last posture, and Linear keeps it still there, where the curve could carry
            // it off with the speed of the key before.
            auto last = _loops ? _keys.front() : Key{1, _keys.back().Posture, Linear};
            last.Time = 1;
            _keys.push_back(std::move(last));
        } else if (_loops) {
            clip["keys"].Fail("a loop returns to its first key by itself, and has none at 1");
        }
    }

    // The slope from the key before to the key after, as change per whole clip. A clip that does
    // not loop starts and ends at rest.
    Pose VelocityAt(std::size_t index) const
    {
        const auto last = _keys.size() - 1;
        const bool isEnd = index == 0 || index == last;
        Pose velocity;
        if (isEnd && !_loops)
            return velocity;
        const auto& before = _keys[isEnd ? last - 1 : index - 1];
        const auto& after = _keys[isEnd ? 1 : index + 1];
        // At the seam of a loop the neighbours lie on either side of it, so a whole clip is added.
        // With keys at 0, 0.25, 0.75 and 1 the span is 0.25 - 0.75 + 1 = 0.5.
        const auto span = after.Time - before.Time + (isEnd ? 1.f : 0.f);
        velocity.Add(after.Posture, 1 / span);
        velocity.Add(before.Posture, -1 / span);
        return velocity;
    }

    bool _loops;
    std::vector<Key> _keys;
};

float LowestPoint(const Mesh& mesh, const Skeleton& skeleton, const std::vector<Placement>& frame)
{
    const auto skin = skeleton.Skin(frame);
    auto lowest = std::numeric_limits<float>::max();
    for (const auto& face : mesh) {
        for (const auto& corner : face.Corners) {
            // Blending the two heights gives the same y as blending the two moved points. A
            // negative bone index falls back to the first bone.
            const auto heightBy = [&](int bone) { return TransformPoint(skin[std::max(bone, 0)], corner.Position).y; };
            lowest = std::min(lowest, glm::mix(heightBy(corner.Bone), heightBy(corner.BlendBone), corner.Blend));
        }
    }
    return lowest;
}

Clip BuildClip(const Value& value, const Skeleton& skeleton, const Mesh& mesh, const NamedPoses& named)
{
    const Timeline timeline(value, skeleton, named);
    // The shift cancels the mesh's own lowest height. With that at -0.1 and a key raise of 0.3,
    // the first bone goes up by 0.4.
    const bool grounded = value.Flag("grounded");
    Clip clip{value.Key(), value["length"].Number({0.01f, 120}), value.Flag("loop")};
    // Half a second would make 15 steps and gets 24; two seconds make 60. There is one frame more
    // than steps, as both ends are sampled.
    const auto steps = std::max(FewestSteps, static_cast<int>(std::ceil(clip.Length * FramesPerSecond)));
    for (int step = 0; step <= steps; ++step) {
        const auto pose = timeline.At(float(step) / float(steps));
        auto& frame = clip.Frames.emplace_back(pose.Apply(skeleton));
        // What the keys raise the first bone by is then the height of a hop.
        if (grounded)
            frame[0].Position.y += std::max(pose.Of(0).Move.y, 0.f) - LowestPoint(mesh, skeleton, frame);
    }
    return clip;
}

} // namespace

std::vector<Clip> BuildClips(const Value& model, const Skeleton& skeleton, const Mesh& mesh)
{
    const auto named = ReadNamedPoses(model);
    // A faulty pose is reported even while no clip uses it.
    for (const auto& [name, pose] : named)
        Pose::Read(pose, skeleton, named);

    std::vector<Clip> clips;
    for (const auto& clip : model.Members("clips")) {
        if (skeleton.BoneCount() == 0)
            clip.Fail("a clip needs bones to move");
        clips.push_back(BuildClip(clip, skeleton, mesh, named));
    }
    return clips;
}

} // namespace Forge

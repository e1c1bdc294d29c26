#pragma once

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Scene/SceneObject.h"

/// Ties clips to the fields of one hierarchy, and mixes them there. Names are looked up once, in `Bind`; posing
/// allocates nothing.
///
/// A pose starts from rest, which is what each field held when it was first bound. Layers go over that, each a mix of
/// clips, and `Apply` writes the result. A field that no clip drives any more goes back to rest and is then left alone.
class AnimationRig {
public:
    enum class Binding { None = -1 };

    /// Binding the same clip again is cheap. With a mask, only the tracks at or below that path count. A track that
    /// finds nothing to drive is left out, with a warning.
    Binding Bind(const AnimationClip& clip, const Transform& root, std::string_view mask = {});

    /// Starts fetching the fields that `Apply` will write. In a large crowd they have all left the cache since the last
    /// frame, and fetching them together takes far less time than waiting for each in turn.
    void Prefetch() const;

    /// Mixes a clip into the present layer. What the weights leave short of 1 shows the layers below.
    void Mix(Binding binding, float time, float weight = 1);
    void NextLayer();
    void Apply();

private:
    /// One bound field.
    struct Channel {
        Ref<Object> target;
        const Type* type = nullptr;
        /// From the target's `Object` part.
        std::ptrdiff_t offset = 0;
        AnimationTrack::Shape shape;
        /// For "active" and "enabled", which have hooks to run.
        void (*setSwitch)(Object&, bool) = nullptr;
        Vec4 rest{};
        Vec4 below{};
        Vec4 value{};
        bool isDriven = false;
        bool wasDriven = false;
    };

    struct BoundClip {
        Ref<const AnimationClip> clip;
        std::string mask;
        /// One to each track; -1 for those left out.
        std::vector<int> channels;
    };

    static Channel Locate(const AnimationTrack& track, const Transform& root);
    static Vec4 Read(const Channel& channel);
    static void Write(const Channel& channel);

    int ChannelFor(const AnimationTrack& track, const Transform& root);

    std::vector<Channel> _channels;
    std::vector<BoundClip> _clips;
};

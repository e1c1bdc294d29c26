#pragma once

#include "Engine/Graphics/Effects/Ribbon.h"

struct FrameSystem;

/// A ribbon along the way that its object has just come. Disabling it clears it.
class Trail final : public Ribbon {
public:
    static void Describe(TypeBuilder<Trail>& type);

    /// Call it with a jump to another place, before or after, so that no streak joins the two.
    void Clear() { _marks.clear(); }

    /// The scaled seconds in which a point passes from the head to the tail.
    float lifetime = 0.25f;
    /// The least distance between two of its points.
    float spacing = 0.1f;

private:
    struct Mark {
        Vec3 position;
        float age = 0;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Advance(float seconds);
    void AppendKnots(std::vector<Knot>& knots) const override;

    /// The oldest first. That one may have outlived the trail: the tail lies on the way from it to the next.
    std::vector<Mark> _marks;

    static const FrameSystem _system;
};

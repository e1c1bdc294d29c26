#pragma once

#include "Engine/Core/Math/Vector.h"
#include "Engine/Scene/Component.h"

class Milestone;
class Spline;

/// The way through a map, and where each stop lies on it. A fraction runs from 0 at its start to 1 at its end.
/// Some queries are in the spline's own space, so its object stays at the origin, unturned and unscaled.
class Pathway final : public Component {
public:
    struct Segment {
        Ref<::Milestone> Milestone;
        /// The stop's fraction.
        float TF = 0;
    };

    static void Describe(TypeBuilder<Pathway>& type);

    /// Metres of the longest walk: from the start to the first stop, from one stop to the next, or from the last to
    /// the end. The game's whole path is some 170 m. The slowest walk, 2 m a second, takes 100 s over it; a longer
    /// one leaves the player with nothing to do for so long that he would take the level for stuck.
    static constexpr float LongestWalk = 200;

    /// Moves the stops onto the path, and records them in place of any before. Throws when a walk along it is longer
    /// than `LongestWalk`.
    void Initialized(const std::vector<Ref<Milestone>>& milestones);
    void AddSegment(Ref<Milestone> milestone, float tf) { _segments.push_back({milestone, tf}); }
    std::optional<Segment> TryGetSegment(const Milestone& milestone) const;

    /// Along the path: from its start to a fraction, and between two.
    float Distance(float tf) const;
    float Distance(float from, float to) const;
    float Length() const;
    Vec3 GetPosition(float distance) const;
    /// The unit tangent without its height.
    Vec3 GetDirection(float distance) const;
    Vec3 Entrance() const;
    Vec3 Exit() const;

    Ref<Spline> GetSpline() const { return _spline; }
    const std::vector<Segment>& Segments() const { return _segments; }

private:
    Ref<Spline> _spline;
    std::vector<Segment> _segments;
};

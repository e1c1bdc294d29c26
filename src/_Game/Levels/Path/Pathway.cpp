/*
 * Measures a spline both in fractions and in metres, and places the stops on it. The stops are
 * snapped and stored with their fractions first; the queries then turn a fraction into a distance,
 * and a distance into a point or a heading for a walker. All geometry comes from the one spline,
 * so the stored fractions hold only while its shape stays the same.
 */
#include "_Game/Levels/Path/Pathway.h"

#include "Engine/Engine.h"
#include "Engine/Scene/Content/ContentFiles.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Spline/Spline.h"
#include "_Game/Levels/Flow/Milestone.h"

#include <fmt/format.h>

#include <stdexcept>

REGISTER_TYPE(Pathway);

void Pathway::Describe(TypeBuilder<Pathway>& type)
{
    type.Field("_spline", &Pathway::_spline).With(Required{});
}

void Pathway::Initialized(const std::vector<Ref<Milestone>>& milestones)
{
    _segments.clear();
    for (const Ref<Milestone>& milestone : milestones) {
        if (!milestone)
            continue;
        // Snapped first, so the fraction below is taken from a point that is already on the path.
        milestone->GetTransform().SetPosition(_spline->NearestPoint(milestone->Position()));
        AddSegment(milestone, _spline->NearestFraction(milestone->Position()));
    }
    // By now the stops are moved and recorded, so a throw below leaves both done.
    float from = 0;
    // Runs once more than there are stops, with the path's end as the last goal. Stops at 0.2 and
    // 0.6 give the walks 0 to 0.2, 0.2 to 0.6 and 0.6 to 1; without stops the whole path is one
    // walk.
    for (std::size_t i = 0; i <= _segments.size(); ++i) {
        const float to = i < _segments.size() ? _segments[i].TF : 1;
        // The negated comparison also refuses a distance that is NaN, which `walk > LongestWalk`
        // would let through.
        if (const float walk = Distance(from, to); !(walk <= LongestWalk)) {
            const std::string goal = i < _segments.size() ? _segments[i].Milestone->Path() : "the end of the path";
            // A scene that holds the path's template may give it points of its own, so it is named too: the modder
            // mends the path in whichever of the two wrote them.
            const std::string scene = _spline->GetSceneObject().GetScene().Path() + ContentFiles::SceneExtension;
            const std::string_view file = _spline->ContentFile();
            const std::string within = file.empty() || file == scene ? "" : fmt::format(" (in {})", scene);
            throw std::invalid_argument(fmt::format("{}: the walk along {}{} to {} is {:.0f} m, beyond the {} m that "
                                                    "the slowest walk crosses in 100 s",
                                                    file.empty() ? scene : file, _spline->Path(), within, goal, walk,
                                                    LongestWalk));
        }
        from = to;
    }
}

// Compares by address, and returns a copy, or nothing for a stop that was not recorded.
std::optional<Pathway::Segment> Pathway::TryGetSegment(const Milestone& milestone) const
{
    for (const Segment& segment : _segments) {
        if (segment.Milestone == &milestone)
            return segment;
    }
    return {};
}

float Pathway::Distance(float tf) const
{
    return _spline->DistanceOf(tf);
}

float Pathway::Distance(float from, float to) const
{
    return std::abs(Distance(to) - Distance(from));
}

float Pathway::Length() const
{
    return _spline->Length();
}

Vec3 Pathway::GetPosition(float distance) const
{
    return _spline->PointAtDistance(distance);
}

Vec3 Pathway::GetDirection(float distance) const
{
    const Vec3 tangent = _spline->TangentAtDistance(distance);
    // Not normalized again, so it is shorter than 1 on a slope: (0.6, 0.8, 0) gives (0.6, 0, 0).
    return {tangent.x, 0, tangent.z};
}

Vec3 Pathway::Entrance() const
{
    return _spline->LocalPoint(0);
}

Vec3 Pathway::Exit() const
{
    return _spline->LocalPoint(1);
}

#include "Engine/Graphics/Effects/Trail.h"

#include "Engine/Core/Time.h"
#include "Engine/Scene/FrameLoop.h"
#include "Engine/Scene/SceneObject.h"

#include <ranges>

REGISTER_TYPE(Trail);

namespace {

Roster<Trail> trails;

/// Scaled seconds. A trail keeps a point for every frame of its lifetime while it moves, and draws them all; one that
/// lives less than a frame or so draws nothing, and each point's age is divided by it.
constexpr Range Lifetimes{0.01, 10};

} // namespace

const FrameSystem Trail::_system(FramePhase::Particles,
                                 [] { trails.ForEach([](Trail& trail) { trail.Advance(Time::Delta()); }); });

void Trail::Describe(TypeBuilder<Trail>& type)
{
    type.Base<Ribbon>();
    type.Field("lifetime", &Trail::lifetime).With(Lifetimes);
    type.Field("spacing", &Trail::spacing).With(Ranges::Distance);
}

void Trail::OnEnable()
{
    Ribbon::OnEnable();
    trails.Add(*this);
}

void Trail::OnDisable()
{
    Ribbon::OnDisable();
    trails.Remove(*this);
    Clear();
}

void Trail::Advance(float seconds)
{
    for (Mark& mark : _marks)
        mark.age += seconds;

    const Vec3 position = GetTransform().Position();
    if (_marks.empty() || glm::distance(_marks.back().position, position) > spacing)
        _marks.push_back({position, 0});
    else if (_marks.back().age >= lifetime)
        _marks.assign(1, {position, 0}); // at rest: the next move starts from here and now

    const auto firstAlive = std::ranges::find_if(_marks, [&](const Mark& mark) { return mark.age < lifetime; });
    if (firstAlive != _marks.begin())
        _marks.erase(_marks.begin(), firstAlive - 1);
}

void Trail::AppendKnots(std::vector<Knot>& knots) const
{
    knots.push_back({GetTransform().Position(), 0});
    for (const Mark& mark : _marks | std::views::reverse) {
        Knot knot{mark.position, mark.age / lifetime};
        if (knot.place > 1) {
            const Knot& newer = knots.back();
            knot = {Math::Lerp(newer.position, knot.position, Math::InverseLerp(newer.place, knot.place, 1)), 1};
        }
        knots.push_back(knot);
    }
}

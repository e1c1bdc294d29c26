#include "_Game/Levels/Path/PathwayFollow.h"

#include "Engine/Engine.h"
#include "Engine/Spline/Spline.h"
#include "Engine/Tween/Tweens.h"

REGISTER_TYPE(PathwayFollow);
REGISTER_TYPE(PathFollow);

namespace {

/// In metres a second: faster, the walk to the next arena would be over in a frame.
constexpr double FastestWalk = 100;
/// A stroll: slower, the walk to the next arena outlasts the fights in it, and at a speed near 0 it never ends. The
/// longest walk that a path may hold (Pathway::LongestWalk) takes 100 s at this.
constexpr double SlowestWalk = 2;

} // namespace

void PathwayFollow::Describe(TypeBuilder<PathwayFollow>& type)
{
    type.Field("_pathway", &PathwayFollow::_pathway).With(Optional{});
    type.Field("_speed", &PathwayFollow::_speed).With(Range{SlowestWalk, FastestWalk});
}

void PathwayFollow::Teleport(float tf)
{
    if (!_pathway)
        return;
    GetTransform().SetPosition(_pathway->GetSpline()->LocalPoint(tf));
    GetTransform().SetForward(_pathway->GetSpline()->LocalTangent(tf));
}

void PathwayFollow::Follow(float from, float to, Action then)
{
    if (!_pathway)
        return;

    _then = std::move(then);
    _isFollowing = true;
    _followTweener.Kill();
    const float duration = _pathway->Distance(from, to) / _speed;
    _followTweener =
        Tweens::Value(this, _pathway->Distance(from), _pathway->Distance(to), duration, &PathwayFollow::MoveTo)
            .SetEase(Ease::Linear)
            .OnComplete(this, &PathwayFollow::OnCompleted);
    Began.Raise(GetTransform().Position());
}

void PathwayFollow::GoTo(const Pathway::Segment& segment, Action then)
{
    WalkTo(segment.TF, std::move(then));
}

void PathwayFollow::Exit()
{
    WalkTo(1, {});
}

void PathwayFollow::Stop()
{
    _isFollowing = false;
    _followTweener.Kill();
}

void PathwayFollow::WalkTo(float tf, Action then)
{
    if (_pathway)
        Follow(_pathway->GetSpline()->NearestFraction(GetTransform().Position()), tf, std::move(then));
}

void PathwayFollow::MoveTo(float distance)
{
    GetTransform().SetPosition(_pathway->GetPosition(distance));
    GetTransform().SetForward(_pathway->GetDirection(distance));
}

void PathwayFollow::OnCompleted()
{
    if (const Action then = std::exchange(_then, {}))
        then();
    // Arriving may have started the next walk.
    _isFollowing = static_cast<bool>(_followTweener);
    Ended.Raise(GetTransform().Position());
}

/*
 * Draws each trace as a pooled line driven by a tween sequence. The line is taken from the
 * cluster, grows to the end point while it swells and narrows again, and then thins to nothing. On
 * completion it goes back to the cluster. The running tweens are kept in a list so that they can
 * all be killed together, on request or on destruction.
 */
#include "_Game/Weapons/Explosions/TraceMaster.h"

#include "Engine/Tween/Tweens.h"

REGISTER_TYPE(TraceMaster);

namespace {

/// Metres a second. Slower, each trace would linger for a long time, and a fast weapon would pile them up.
constexpr Range TraceSpeeds{1, 10000};
/// Metres across.
constexpr Range Widths{0, 10};

Tween Grow(Ref<LineShape> line, Vec3 end, float duration)
{
    // The line's start is read when the tween is built, so it has to be set before.
    return Tweens::Value(line.Get(), line->start, end, duration, [line](Vec3 point) { line->end = point; });
}

Tween Thicken(Ref<LineShape> line, float from, float to, float duration)
{
    return Tweens::Value(line.Get(), from, to, duration, [line](float thickness) { line->thickness = thickness; });
}

} // namespace

void TraceMaster::Describe(TypeBuilder<TraceMaster>& type)
{
    type.Base<Singleton>();
    type.Field("_traceTemplate", &TraceMaster::_traceTemplate).With(Required{});
    type.Field("_defaultSpeed", &TraceMaster::_defaultSpeed).With(TraceSpeeds);
    type.Field("_defaultThickness", &TraceMaster::_defaultThickness).With(Widths);
    type.Field("_maxThickness", &TraceMaster::_maxThickness).With(Widths);
    type.Field("_defaultColor", &TraceMaster::_defaultColor);
}

void TraceMaster::OnCreate()
{
    Singleton::OnCreate();
    _lineCluster = {_traceTemplate, GetTransform()};
}

void TraceMaster::OnDestroy()
{
    StopAllTraces();
    Singleton::OnDestroy();
}

void TraceMaster::TracePosition(Vec3 startPoint, Vec3 endPoint, std::optional<float> speed, std::optional<Color> color)
{
    const Ref<LineShape> line = _lineCluster.Get();
    // A pooled line still has the ends of its last trace, so both are moved to the new start.
    line->start = line->end = line->GetTransform().InverseTransformPoint(startPoint);
    line->SetStartColor(Color::White);
    line->SetEndColor(color.value_or(_defaultColor));
    line->thickness = _defaultThickness;

    // At a speed of 10, a trace of 20 units travels for 2 seconds. The pulse swells for 1 and
    // narrows for 1 within that time, and the last thinning adds 1 more, which makes 3 in all.
    const float travel = glm::distance(startPoint, endPoint) / speed.value_or(_defaultSpeed);
    const Tween pulse = TweenSequence(line)
                            .Append(Thicken(line, _defaultThickness, _maxThickness, travel / 2))
                            .Append(Thicken(line, _maxThickness, _defaultThickness, travel / 2).SetEase(Ease::InQuad));
    const Tween trace = TweenSequence(line)
                            .Append(Grow(line, line->GetTransform().InverseTransformPoint(endPoint), travel))
                            .Join(pulse)
                            .Append(Thicken(line, _defaultThickness, 0, travel / 2).SetEase(Ease::InQuad));
    _activeTweeners.push_back(trace.OnComplete(this, [this, line] {
        std::erase_if(_activeTweeners, [](Tween tween) { return !tween; });
        _lineCluster.Recycle(line);
    }));
}

void TraceMaster::TraceDirection(Vec3 startPoint, Vec3 direction, float range, std::optional<float> speed,
                                 std::optional<Color> color)
{
    // Normalised after the height is dropped, so a pitched direction keeps its full range: (3, 4,
    // 0) with a range of 10 ends 10 units along x.
    TracePosition(startPoint, startPoint + Normalized(Vec3(direction.x, 0, direction.z)) * range, speed, color);
}

void TraceMaster::StopAllTraces()
{
    // The tweens go first, since they write to the lines that the cluster takes back next.
    for (const Tween tween : _activeTweeners)
        tween.Kill();
    _activeTweeners.clear();
    _lineCluster.Clear();
}

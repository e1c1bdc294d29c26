#include "Engine/Spline/Spline.h"

#include "Engine/Engine.h"

REGISTER_TYPE(Spline);

namespace {

constexpr int SamplesPerSpan = 64;
/// Neighbouring points that are closer than this count as one.
constexpr float ShortestSpan = 1e-3f;

/// The direction in which the curve passes a point. At either end it is that of the only span there.
Vec3 DirectionAt(const std::vector<Vec3>& points, std::size_t index)
{
    const Vec3 in = index > 0 ? Normalized(points[index] - points[index - 1]) : Vec3();
    const Vec3 out = index + 1 < points.size() ? Normalized(points[index + 1] - points[index]) : Vec3();
    return Normalized(in + out);
}

/// The cubic between two neighbouring points. Its handles scale with its own chord, so that a short span beside a
/// long one makes no loop.
class Span {
public:
    Span(const std::vector<Vec3>& points, std::size_t first) : _start(points[first])
    {
        const Vec3 chord = points[first + 1] - _start;
        const Vec3 arrival = DirectionAt(points, first + 1) * glm::length(chord);
        _linear = DirectionAt(points, first) * glm::length(chord);
        _square = 3.0f * chord - 2.0f * _linear - arrival;
        _cubic = _linear + arrival - 2.0f * chord;
    }

    Vec3 Point(float t) const { return _start + (_linear + (_square + _cubic * t) * t) * t; }
    Vec3 Tangent(float t) const { return Normalized(_linear + (2.0f * _square + 3.0f * _cubic * t) * t); }

private:
    Vec3 _start;
    Vec3 _linear;
    Vec3 _square;
    Vec3 _cubic;
};

std::vector<Vec3> WithoutRepeats(const std::vector<Vec3>& points)
{
    std::vector<Vec3> distinct;
    std::ranges::unique_copy(points, std::back_inserter(distinct),
                             [](Vec3 a, Vec3 b) { return glm::distance(a, b) < ShortestSpan; });
    return distinct;
}

} // namespace

void Spline::Describe(TypeBuilder<Spline>& type)
{
    type.Field("points", &Spline::_points).With(Required{}).With(Ranges::Position);
    type.Check(&Spline::Check);
}

void Spline::Check() const
{
    // What follows a spline of no length would never get anywhere, nor reach its end.
    if (WithoutRepeats(_points).size() < 2)
        throw std::invalid_argument("a spline needs two points that lie apart");
}

void Spline::SetPoints(std::vector<Vec3> points)
{
    _points = std::move(points);
    _samples.clear();
}

float Spline::DistanceOf(float fraction) const
{
    return Math::Clamp01(fraction) * Length();
}

Vec3 Spline::LocalPoint(float fraction) const
{
    return SampleAt(DistanceOf(fraction)).point;
}

Vec3 Spline::LocalTangent(float fraction) const
{
    return SampleAt(DistanceOf(fraction)).tangent;
}

float Spline::NearestFraction(Vec3 localPosition) const
{
    const std::vector<Sample>& samples = Samples();
    float smallestGap = Math::Infinity;
    float distance = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const Sample& from = samples[i - 1];
        const Vec3 step = samples[i].point - from.point;
        const float t = Math::Clamp01(glm::dot(localPosition - from.point, step) / glm::dot(step, step));
        if (const float gap = glm::distance(localPosition, from.point + step * t); gap < smallestGap) {
            smallestGap = gap;
            distance = Math::Lerp(from.distance, samples[i].distance, t);
        }
    }
    return Math::InverseLerp(0, Length(), distance);
}

Vec3 Spline::PointAtDistance(float distance) const
{
    return GetTransform().TransformPoint(SampleAt(distance).point);
}

Vec3 Spline::TangentAtDistance(float distance) const
{
    return Normalized(Vec3(GetTransform().LocalToWorld() * Vec4(SampleAt(distance).tangent, 0)));
}

Vec3 Spline::NearestPoint(Vec3 worldPosition) const
{
    return PointAtDistance(DistanceOf(NearestFraction(GetTransform().InverseTransformPoint(worldPosition))));
}

const std::vector<Spline::Sample>& Spline::Samples() const
{
    if (!_samples.empty())
        return _samples;

    const std::vector<Vec3> points = WithoutRepeats(_points);
    _samples.push_back(points.empty() ? Sample() : Sample{points[0], DirectionAt(points, 0)});
    for (std::size_t first = 0; first + 1 < points.size(); ++first) {
        const Span span(points, first);
        for (int i = 1; i <= SamplesPerSpan; ++i) {
            const float t = static_cast<float>(i) / SamplesPerSpan;
            const Vec3 point = span.Point(t);
            const float distance = _samples.back().distance + glm::distance(_samples.back().point, point);
            _samples.push_back({point, span.Tangent(t), distance});
        }
    }
    return _samples;
}

Spline::Sample Spline::SampleAt(float distance) const
{
    const std::vector<Sample>& samples = Samples();
    const auto next = std::ranges::lower_bound(samples, distance, {}, &Sample::distance);
    if (next == samples.begin())
        return samples.front();
    if (next == samples.end())
        return samples.back();

    const Sample& last = *std::prev(next);
    const float t = Math::InverseLerp(last.distance, next->distance, distance);
    return {Math::Lerp(last.point, next->point, t), Normalized(Math::Lerp(last.tangent, next->tangent, t)), distance};
}

#pragma once

#include "Engine/Core/Math/Vector.h"
#include "Engine/Scene/Component.h"

/// A smooth, open curve through a list of points in its transform's space.
///
/// A fraction is a share of the length: 0 at the first point, 1 at the last. Distances are measured from the first
/// point, in local units. Both are clamped to the curve. Tangents have length 1, or 0 where there is no curve.
class Spline final : public Component {
public:
    static void Describe(TypeBuilder<Spline>& type);

    const std::vector<Vec3>& Points() const { return _points; }
    void SetPoints(std::vector<Vec3> points);

    float Length() const { return Samples().back().distance; }
    float DistanceOf(float fraction) const;

    /// By fraction, in local space.
    Vec3 LocalPoint(float fraction) const;
    Vec3 LocalTangent(float fraction) const;
    float NearestFraction(Vec3 localPosition) const;

    /// By distance, in world space.
    Vec3 PointAtDistance(float distance) const;
    Vec3 TangentAtDistance(float distance) const;
    Vec3 NearestPoint(Vec3 worldPosition) const;

    void OnFieldsChanged() override { _samples.clear(); }

private:
    void Check() const;

    /// The curve's own parameter does not run evenly, so queries go through a table of these.
    struct Sample {
        Vec3 point;
        Vec3 tangent;
        float distance = 0;
    };

    /// Never empty.
    const std::vector<Sample>& Samples() const;
    Sample SampleAt(float distance) const;

    std::vector<Vec3> _points;
    mutable std::vector<Sample> _samples;
};

/*
 * Checks a spline's measuring by distance, its nearest-point search and its ends, mostly on one
 * bent curve under a moved and turned transform, so that local and world results differ.
 */
#include "Engine/Spline/Spline.h"

#include "support/Test.h"

namespace {

// The point (6, 0, 8) stands twice, which gives a stretch without length that must not upset
// distances or tangents.
Ref<Spline> SpawnBend()
{
    return Spawn(R"({ "components": {
        "Transform": { "position": [10, 0, 5], "rotation": [0, 90, 0] },
        "Spline": { "points": [[0, 0, 0], [0, 0, 2], [6, 0, 8], [6, 0, 8], [30, 1, 8]] } } })")
        ->GetComponent<Spline>();
}

TEST(Spline, EqualDistancesAreEqualStepsAlongTheTangent)
{
    constexpr int Steps = 200;
    const auto spline = SpawnBend();
    const float stride = spline->Length() / Steps;
    for (float i = 0; i < Steps; ++i) {
        const Vec3 step = spline->PointAtDistance((i + 1) * stride) - spline->PointAtDistance(i * stride);
        EXPECT_NEAR(glm::length(step), stride, stride / 100);
        // The tangent is taken halfway along the step, where it best matches the straight line
        // between the step's ends.
        EXPECT_THAT(spline->TangentAtDistance((i + 0.5f) * stride), IsNear(Normalized(step), 0.02f));
    }
}

TEST(Spline, PassesThroughItsPointsAndEndsAtTheOuterOnes)
{
    const auto spline = SpawnBend();
    for (const Vec3& point : spline->Points())
        EXPECT_THAT(spline->LocalPoint(spline->NearestFraction(point)), IsNear(point));
    EXPECT_THAT(spline->LocalPoint(-1), IsNear(Vec3(0, 0, 0)));
    EXPECT_THAT(spline->LocalTangent(0), IsNear(Axis::Forward));
    // Distances past the end stop at the last point: (30, 1, 8) turned by 90 degrees is (8, 1,
    // -30), and adding (10, 0, 5) gives (18, 1, -25).
    EXPECT_THAT(spline->PointAtDistance(1000), IsNear(Vec3(18, 1, -25)));
}

TEST(Spline, TheNearestPointToOneBesideItLiesStraightAcross)
{
    const auto spline = SpawnBend();
    const Vec3 point = spline->PointAtDistance(7);
    const Vec3 sideways = glm::cross(spline->TangentAtDistance(7), Axis::Up);
    EXPECT_THAT(spline->NearestPoint(point + sideways), IsNear(point, 0.02f));
}

TEST(Spline, WithFewerThanTwoPointsIsAPlaceWithoutLength)
{
    const auto spline = Spawn<Spline>();
    EXPECT_EQ(spline->Length(), 0);
    spline->SetPoints({{1, 2, 3}});
    EXPECT_THAT(spline->NearestPoint({9, 9, 9}), IsNear(Vec3(1, 2, 3)));
    EXPECT_THAT(spline->LocalTangent(0.5f), IsNear(Vec3()));
}

} // namespace

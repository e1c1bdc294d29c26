/*
 * Builds a part's solid by looking up its "shape" in a table of functions and calling the one
 * found. Most of them lay out rings of points for AddLoft to cover, and the round ones only draw a
 * profile that Revolve turns about the y axis. The order of the points matters throughout, as it
 * decides which side of a face is outside. Rings may shrink to a point, because Solid drops the
 * triangles that collapse.
 */
#include "assetforge/Models/Shapes.h"

#include "assetforge/Models/Extrusion.h"
#include "assetforge/Recipes/Value.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace Forge {
namespace {

using Ring = Solid::Ring;
/// Pairs of radius and height, from the bottom up.
using Profile = std::vector<glm::vec2>;

constexpr Range SideRange{3, 128};

/// The sine and cosine, pushed out towards a square as squareness goes from 0 to 1.
glm::vec2 Around(float degrees, float squareness = 0)
{
    // Sine comes first, so 0 degrees points along the second axis and 90 along the first. Used as
    // x and z, the angle turns from z towards x, as AddLoft needs.
    const glm::vec2 round(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)));
    // Dividing by the larger coordinate lands on the square: at 45 degrees (0.71, 0.71) becomes
    // (1, 1), while (0, 1) stays put.
    return glm::mix(round, round / std::max(std::abs(round.x), std::abs(round.y)), squareness);
}

float Share(int step, int steps)
{
    // Both are converted first, as whole-number division would give 0 for every step but the last.
    return float(step) / float(steps);
}

Solid Revolve(const Profile& profile, const Value& part, glm::vec3 scale = glm::vec3(1))
{
    const auto sides = part.Integer("sides", 8, {1, SideRange.Max});
    const auto squareness = part.Number("squareness", 0, Fraction);
    const auto arc = part.Number("arc", 360, {1, 360});
    const auto hem = part.Number("zigzag", 0);

    std::vector<Ring> rings;
    for (const auto point : profile) {
        auto& ring = rings.emplace_back();
        for (int side = 0; side <= sides; ++side) {
            // Centred on the front. The last point of a full turn is exactly the first, so that the seam is joined.
            const auto step = arc == 360 ? side % sides : side;
            // An arc of 90 with two sides puts its points at -45, 0 and 45 degrees, where 0 is +z.
            const auto across = Around(arc * (Share(step, sides) - 0.5f), squareness) * point.x;
            // Every other point at the profile's starting height is lowered by the zigzag. Points
            // on the axis are left out, so the middle of a base stays flat.
            const auto drop = point.x > 0 && point.y == profile[0].y && step % 2 == 1 ? hem : 0;
            ring.push_back(glm::vec3(across.x, point.y - drop, across.y) * scale);
        }
    }
    Solid solid;
    solid.AddLoft(rings);
    return solid;
}

Solid Lathe(const Value& part)
{
    Profile profile;
    for (const auto& point : part["profile"].Items(2))
        profile.push_back(point.Vec2());
    return Revolve(profile, part);
}

Solid Sphere(const Value& part)
{
    const auto rings = part.Integer("rings", 5, {2, 64});
    Profile profile;
    // The angle runs from 180 down to 0, so the profile climbs from -1 to 1; two rings give (0,
    // -1), (1, 0) and (0, 1).
    for (int ring = 0; ring <= rings; ++ring)
        profile.push_back(Around(180 * (1 - Share(ring, rings)), part.Number("squareness", 0, Fraction)));
    // The sine of 180 degrees is not quite zero in floats. An exact zero puts the poles on the
    // axis, where the zigzag also passes them over.
    profile.front().x = profile.back().x = 0;
    return Revolve(profile, part, part["size"].Vec3(Positive) / 2.f);
}

Solid Cylinder(const Value& part)
{
    const auto bottom = part["radius"].Number(Positive);
    const auto top = part.Number("topRadius", bottom, NotNegative);
    const auto half = part["height"].Number(Positive) / 2;
    const auto bevel = part.Number("bevel", 0, {0, std::min(half, bottom)});
    // The top has its own limit, so that a cone can end in a point: with a top radius of 0 its
    // bevel is 0, and the last three points of the profile coincide.
    const auto topBevel = std::min(bevel, top);
    return Revolve({{0, -half},
                    {bottom - bevel, -half},
                    {bottom, bevel - half},
                    {top, half - topBevel},
                    {top - topBevel, half},
                    {0, half}},
                   part);
}

Solid Disc(const Value& part)
{
    const auto half = part["size"].Vec2(Positive) / 2.f;
    // One sheet, from the rim in to the centre, facing up. The scale leaves y alone, so "dome" is
    // the height of the centre as given.
    return Revolve({{1, 0}, {0, part.Number("dome", 0)}}, part, {half.x, 1, half.y});
}

Solid Torus(const Value& part)
{
    const auto radius = part["radius"].Number(Positive);
    const auto thickness = part["thickness"].Vec2(Positive);
    const auto rings = part.Integer("rings", 4, SideRange);
    Profile profile;
    // The section goes from the outer edge over the top to the inner edge and back underneath,
    // which turns the faces outwards. With a radius of 2, a thickness of 1 and four rings, the
    // radii are 2.5, 2, 1.5 and 2, then 2.5 again; the remainder makes that last point exactly the
    // first.
    for (int ring = 0; ring <= rings; ++ring)
        profile.push_back(glm::vec2(radius, 0) + Around(90 - 360 * Share(ring % rings, rings)) * thickness / 2.f);
    return Revolve(profile, part);
}

Solid Box(const Value& part)
{
    const auto half = part["size"].Vec3(Positive) / 2.f;
    const auto bevel = part.Number("bevel", 0, {0, std::min({half.x, half.y, half.z})});
    const auto steps = part.Integer("bevelSteps", 1, {1, 8});
    constexpr glm::vec2 Corners[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};

    // A sphere of the bevel's radius, cut into eighths that are pulled apart to the corners.
    std::vector<Ring> rings;
    for (const int upper : {0, 1}) {
        for (int level = 0; level <= steps; ++level) {
            // The lower half goes from 180 to 90 degrees and the upper from 90 to 0. Between them,
            // the two rings at 90 span the upright sides.
            const auto latitude = Around(180 - 90 * (float(upper) + Share(level, steps))) * bevel;
            auto& ring = rings.emplace_back();
            for (int corner = 0; corner < 4; ++corner) {
                const auto centre = (half - bevel) * glm::vec3(Corners[corner].x, 2 * upper - 1, Corners[corner].y);
                for (int step = 0; step <= steps; ++step) {
                    // Each corner covers its own quarter turn, in the order of Corners. With no
                    // bevel its points all coincide, and just the 12 triangles of a plain box
                    // survive.
                    const auto across = Around(90 * (float(corner) + Share(step, steps))) * latitude.x;
                    ring.push_back(centre + glm::vec3(across.x, latitude.y, across.y));
                }
            }
            ring.push_back(ring.front());
        }
    }
    Solid solid;
    solid.AddLoft(rings);
    solid.AddCaps(rings);
    return solid;
}

Solid Plane(const Value& part)
{
    const auto size = part["size"].Vec2(Positive);
    const glm::ivec2 cells(part.Vec2("cells", {1, 1}, {1, 256}));
    std::vector<Ring> rows(cells.y + 1);
    // Rows run from +z to -z and points from -x to +x, so the sheet faces up.
    for (int z = 0; z <= cells.y; ++z)
        for (int x = 0; x <= cells.x; ++x)
            rows[z].emplace_back((Share(x, cells.x) - 0.5f) * size.x, 0, (0.5f - Share(z, cells.y)) * size.y);
    Solid solid;
    solid.AddLoft(rows);
    return solid;
}

/// Each stop is a position, with the radius there in w.
std::vector<glm::vec4> ReadPath(const Value& path)
{
    std::vector<glm::vec4> stops;
    for (const auto& item : path.Items(2)) {
        const auto numbers = item.Tuple(4);
        const glm::vec3 position(numbers[0].Number(), numbers[1].Number(), numbers[2].Number());
        if (!stops.empty() && position == glm::vec3(stops.back()))
            item.Fail("this point is where the one before it is");
        stops.emplace_back(position, numbers[3].Number(NotNegative));
    }
    return stops;
}

Solid Tube(const Value& part)
{
    const auto stops = ReadPath(part["path"]);
    const auto sides = part.Integer("sides", 6, SideRange);

    std::vector<Ring> rings;
    glm::quat frame(1, 0, 0, 0);
    for (std::size_t i = 0; i < stops.size(); ++i) {
        // A ring faces along the line from the stop before to the stop after, which halves the
        // bend; the ends have one neighbour and use that. For (0, 0, 0), (0, 1, 0), (1, 1, 0) the
        // middle ring faces (1, 1, 0).
        const glm::vec3 heading = stops[std::min(i + 1, stops.size() - 1)] - stops[i == 0 ? 0 : i - 1];
        if (heading == glm::vec3(0))
            part["path"].Fail("the path turns straight back");
        // Each ring is turned from the one before by the shortest way, so that the tube never twists.
        frame = glm::quat(frame * glm::vec3(0, 1, 0), glm::normalize(heading)) * frame;
        auto& ring = rings.emplace_back();
        for (int side = 0; side <= sides; ++side) {
            const auto across = Around(360 * Share(side % sides, sides)) * stops[i].w;
            ring.push_back(glm::vec3(stops[i]) + frame * glm::vec3(across.x, 0, across.y));
        }
    }
    Solid solid;
    solid.AddLoft(rings);
    if (part.Flag("caps", true))
        solid.AddCaps(rings);
    return solid;
}

constexpr Option<Solid (*)(const Value&)> Shapes[] = {
    {"box", Box},     {"sphere", Sphere}, {"cylinder", Cylinder}, {"disc", Disc},       {"torus", Torus},
    {"lathe", Lathe}, {"tube", Tube},     {"plane", Plane},       {"extrude", Extrude},
};

} // namespace

Solid ReadShape(const Value& part)
{
    return part["shape"].Choose(Shapes)(part);
}

} // namespace Forge

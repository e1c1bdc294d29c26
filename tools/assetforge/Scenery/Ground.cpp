/*
 * Builds the ground as a flat sheet of triangles, then changes it in place: coats in recipe order,
 * hollows last. A coat without "soft" splits the triangles that its edge crosses, while a soft one
 * only blends the colours of existing corners. Hollows lower corners by the same fading. Areas are
 * asked about x and z alone, so sinking a corner does not move it in or out of an area.
 */
#include "assetforge/Scenery/Ground.h"

#include <algorithm>

namespace Forge {
namespace {

glm::vec2 Flat(const Vertex& vertex)
{
    return {vertex.Position.x, vertex.Position.z};
}

/// Staggered rows of even-sided triangles, along which a cut edge shows no favourite direction.
Mesh Sheet(const Value& ground, glm::vec3 color)
{
    const auto from = ground["from"].Vec2();
    // Rows lie closer than columns by the height of an even-sided triangle, about 0.866 of its
    // side.
    const auto cell = ground.Number("cell", 0.75f, {0.1f}) * glm::vec2(1, std::sqrt(0.75f));
    // Rounded up so that the sheet reaches "to", even if it runs past it: 10 metres in cells of
    // 0.75 take 14 columns.
    const glm::ivec2 count(glm::ceil((ground["to"].Vec2() - from) / cell));
    if (count.x < 1 || count.y < 1)
        ground["to"].Fail("the ground has no area");

    const auto corner = [&](int column, int row) {
        const auto point = from + cell * glm::vec2(float(column) + float(row % 2) / 2, row);
        return Vertex{.Position = {point.x, 0, point.y}, .Normal = {0, 1, 0}, .Color = color};
    };
    Mesh sheet;
    for (int z = 0; z < count.y; ++z) {
        // Odd rows stand half a cell to the right, so the diagonal must lean the other way in
        // every second row to keep the triangles even.
        const int shift = z % 2;
        for (int x = 0; x < count.x; ++x) {
            sheet.push_back({{corner(x, z), corner(x + shift, z + 1), corner(x + 1, z)}, {}});
            sheet.push_back({{corner(x + 1 - shift, z), corner(x, z + 1), corner(x + 1, z + 1)}, {}});
        }
    }
    return sheet;
}

/// A corner, and how far it lies outside the coat.
struct Sample {
    Vertex Corner;
    float Distance;

    bool IsInside() const { return Distance < 0; }
};

Vertex Crossing(Sample a, Sample b)
{
    // Always from the inside, so that the two triangles on an edge find exactly the same point and leave no crack.
    if (!a.IsInside())
        std::swap(a, b);
    // One distance is below 0 and the other is not, so the divisor cannot be 0. Distances of -1
    // and 3 give -1 / -4, a quarter of the way from a to b.
    const auto share = a.Distance / (a.Distance - b.Distance);
    auto crossing = a.Corner;
    crossing.Position += (b.Corner.Position - a.Corner.Position) * share;
    crossing.Color += (b.Corner.Color - a.Corner.Color) * share;
    return crossing;
}

void PaintSharply(Mesh& mesh, const Area& area, glm::vec3 color, float opacity)
{
    Mesh painted;
    const auto add = [&](std::array<Vertex, 3> corners, bool isInside) {
        if (isInside)
            for (auto& corner : corners)
                corner.Color = glm::mix(corner.Color, color, opacity);
        painted.push_back({corners, {}});
    };
    for (const auto& face : mesh) {
        std::array<Sample, 3> samples;
        std::ranges::transform(face.Corners, samples.begin(), [&](const Vertex& corner) {
            return Sample{corner, area(Flat(corner))};
        });
        // A count of 0 or 3 means that no edge is crossed by the corners' reckoning, so the
        // triangle stays whole.
        if (std::ranges::count_if(samples, &Sample::IsInside) % 3 == 0) {
            add(face.Corners, samples[0].IsInside());
            continue;
        }
        // Brings the corner that differs from the other two to the front. Turning, not swapping,
        // keeps the winding: in, in, out becomes in, out, in and then out, in, in.
        while (samples[1].IsInside() != samples[2].IsInside())
            std::ranges::rotate(samples, samples.begin() + 1);
        const auto& [lone, second, third] = samples;
        // The cut leaves a tip at the lone corner and a four-sided rest, which takes two
        // triangles.
        const auto out = Crossing(lone, second), back = Crossing(lone, third);
        add({lone.Corner, out, back}, lone.IsInside());
        add({out, second.Corner, third.Corner}, !lone.IsInside());
        add({out, third.Corner, back}, !lone.IsInside());
    }
    mesh = std::move(painted);
}

/// Calls `change(corner, share)`, with a share that grows from 0 at the area's edge to 1 at `width` inside it.
template <class Change>
void FadeInwards(Mesh& mesh, const Area& area, float width, Change change)
{
    // Faces do not share corners, so one point is visited once for each face on it. The share
    // depends only on x and z, which gives those copies the same change and keeps the seams
    // closed.
    for (auto& face : mesh)
        for (auto& corner : face.Corners)
            change(corner, glm::smoothstep(0.f, width, -area(Flat(corner))));
}

void ApplyCoat(Mesh& mesh, const Value& coat, const Area& area, const Palette& palette)
{
    // The alpha is read apart from the linear colour and serves as the coat's opacity.
    const auto color = palette.LinearColor(coat["color"]);
    const auto opacity = palette.Color(coat["color"]).a;
    const auto soft = coat.Find("soft");
    if (!soft)
        return PaintSharply(mesh, area, color, opacity);
    FadeInwards(mesh, area, soft->Number(Positive),
                [&](Vertex& corner, float share) { corner.Color = glm::mix(corner.Color, color, opacity * share); });
}

} // namespace

Mesh BuildGround(const Value& ground, const Areas& areas, const Palette& palette)
{
    auto mesh = Sheet(ground, palette.LinearColor(ground["color"]));
    // Each coat mixes over the colours left by those before it, so the order in the recipe shows.
    for (const auto& coat : ground.OneOrMany("coats"))
        ApplyCoat(mesh, coat, areas.Read(coat["in"]), palette);
    // Coming after the coats, this also lowers the corners that cutting added. Overlapping hollows
    // add up. With depth 2 and bank 4, a corner 2 metres inside has share 0.5 and sinks by 1.
    for (const auto& hollow : ground.OneOrMany("hollows"))
        FadeInwards(
            mesh, areas.Read(hollow["in"]), hollow["bank"].Number(Positive),
            [depth = hollow["depth"].Number()](Vertex& corner, float share) { corner.Position.y -= depth * share; });
    return mesh;
}

} // namespace Forge

/*
 * Colours the corners of a mesh from a part's settings. Every face first gets the base colour and
 * the glow, then each layer works on the colours left by the one before: bands replace them, fades
 * and mottles mix into them. Positions are only read, so heights and noise follow whatever space
 * the mesh is in at the call.
 */
#include "assetforge/Models/Paint.h"

#include "assetforge/Noise.h"

namespace Forge {
namespace {

void Fill(Face& face, glm::vec3 color)
{
    for (auto& corner : face.Corners)
        corner.Color = color;
}

/// Mixes a colour into each vertex by as much as `amountAt(position)` says.
template <class Amount>
void Tint(Mesh& mesh, glm::vec3 color, Amount amountAt)
{
    for (auto& face : mesh)
        for (auto& corner : face.Corners)
            corner.Color = glm::mix(corner.Color, color, amountAt(corner.Position));
}

/// Whole faces are painted, so the band's edge is sharp.
void PaintBand(Mesh& mesh, const Value& band, glm::vec3 color)
{
    const auto above = band.Number("above", Range().Min);
    const auto below = band.Number("below", Range().Max);
    for (auto& face : mesh) {
        const auto& [a, b, c] = face.Corners;
        // The face's mean height decides: corners at 0, 0 and 3 give 1, so a band above 0.5 takes
        // the whole face.
        if (const auto height = (a.Position.y + b.Position.y + c.Position.y) / 3; height > above && height < below)
            Fill(face, color);
    }
}

void PaintFade(Mesh& mesh, const Value& fade, glm::vec3 color)
{
    const auto from = fade["from"].Number();
    const auto to = fade["to"].Number();
    if (from == to)
        fade.Fail("the fade has no length");
    // The fade may also run downwards: from 2 to 0, a point at height 0.5 gets (0.5 - 2) / (0 - 2)
    // = 0.75 of the colour.
    Tint(mesh, color, [=](glm::vec3 point) { return glm::clamp((point.y - from) / (to - from), 0.f, 1.f); });
}

void PaintMottle(Mesh& mesh, const Value& mottle, glm::vec3 color)
{
    constexpr float EdgeSoftness = 0.25f;
    const auto size = mottle["size"].Number({0.001f});
    // More cover means a lower threshold. A cover of 0.5 mixes the colour in over noise from 0.25
    // to 0.75.
    const auto threshold = 1 - mottle.Number("cover", 0.5f, Fraction);
    const auto seed = mottle.Integer("seed", 0);
    Tint(mesh, color, [=](glm::vec3 point) {
        return glm::smoothstep(threshold - EdgeSoftness, threshold + EdgeSoftness, SmoothNoise(point / size, seed));
    });
}

} // namespace

void Paint(Mesh& mesh, const Value& part, glm::vec3 base, const Palette& palette)
{
    const auto glow = part.Find("glow") ? palette.LinearColor(part["glow"]) : glm::vec3(0);
    for (auto& face : mesh) {
        Fill(face, base);
        face.Glow = glow;
    }
    for (const auto& band : part.OneOrMany("bands"))
        PaintBand(mesh, band, palette.LinearColor(band["color"]));
    for (const auto& fade : part.OneOrMany("fade"))
        PaintFade(mesh, fade, palette.LinearColor(fade["color"]));
    for (const auto& mottle : part.OneOrMany("mottle"))
        PaintMottle(mesh, mottle, palette.LinearColor(mottle["color"]));
}

} // namespace Forge

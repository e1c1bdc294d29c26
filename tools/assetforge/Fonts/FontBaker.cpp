/*
 * Turns a typeface into one atlas image of distance fields and a JSON text of measures. BakeFont
 * draws a field for each supported character that the font has, packs the fields, and pastes them
 * into the atlas. The glyphs, their sizes and the packed corners run in parallel: the same index
 * means the same glyph in all three, so none may be reordered or filtered alone.
 */
#include "assetforge/Fonts/FontBaker.h"

#include "assetforge/Fonts/Typeface.h"
#include "assetforge/Images/Packing.h"
#include "assetforge/Images/Png.h"
#include "assetforge/Recipes/Recipe.h"

#include <fmt/format.h>
#include <glm/common.hpp>

namespace Forge {
namespace {

// The field's value on the outline itself. It falls to 0 at `spread` pixels outside and rises to
// 256/255 at `spread` pixels inside.
constexpr float EdgeLevel = 128 / 255.f;
// Empty pixels on each side of a field, so neighbours in the atlas are at least two apart.
constexpr int Margin = 1;
/// In ems. Smaller corrections cannot be seen, and there are thousands of them.
constexpr float SmallestKerning = 0.01f;

/// ASCII, Latin-1, dashes, quotation marks, the bullet, the ellipsis, the euro and the minus sign.
constexpr std::pair<char32_t, char32_t> CharacterRanges[] = {
    {0x20, 0x7E},     {0xA0, 0xFF},     {0x2013, 0x2014}, {0x2018, 0x201E},
    {0x2022, 0x2022}, {0x2026, 0x2026}, {0x20AC, 0x20AC}, {0x2212, 0x2212},
};

struct Glyph {
    char32_t Code;
    /// From the pen to the field's bottom left.
    glm::ivec2 Offset;
    Grid<float> Field;
};

// A character without an outline, such as the space, gets an empty field but is kept, because its
// advance still matters.
Glyph DrawGlyph(const Typeface& typeface, char32_t code, int spread)
{
    const auto outline = typeface.Shape(code);
    if (outline.IsEmpty())
        return {code, {}, Grid<float>()};

    const auto bounds = outline.Bounds();
    // Whole pixels that cover the outline, widened by the spread on every side. Bounds from 1.3 to
    // 9.6 with a spread of 8 give an offset of -7 and a far side of 18, so 25 pixels.
    const auto offset = glm::ivec2(glm::floor(bounds.Min)) - spread;
    Grid<float> field(glm::ivec2(glm::ceil(bounds.Max)) + spread - offset);
    field.ForEach([&](glm::ivec2 at) {
        // Measured at the pixel's centre. With a spread of 8, a centre 4 pixels outside gets
        // 64/255, and one 4 pixels inside, where the distance is negative, gets 192/255.
        field[at] = EdgeLevel * (1 - outline.Distance(glm::vec2(offset + at) + 0.5f) / float(spread));
    });
    return {code, offset, std::move(field)};
}

std::vector<Glyph> DrawGlyphs(const Typeface& typeface, int spread)
{
    std::vector<Glyph> glyphs;
    for (const auto& [first, last] : CharacterRanges)
        for (auto code = first; code <= last; ++code)
            if (typeface.Has(code))
                glyphs.push_back(DrawGlyph(typeface, code, spread));
    return glyphs;
}

std::string ListGlyphs(const Typeface& typeface, const std::vector<Glyph>& glyphs, const Packing& packing)
{
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const auto& [code, offset, field] = glyphs[i];
        // The cast prints the character's code as a number. Doubled braces are fmt's way to write
        // a single one.
        lines.push_back(fmt::format(R"({{"code":{},"rect":[{},{},{},{}],"offset":[{},{}],"advance":{:.2f}}})",
                                    unsigned{code}, packing.Corners[i].x, packing.Corners[i].y, field.Size().x,
                                    field.Size().y, offset.x, offset.y, typeface.Advance(code)));
    }
    return fmt::format("[\n{}\n]", fmt::join(lines, ",\n"));
}

// Tries every ordered pair, as "AV" and "VA" may differ. `smallest` is in pixels, and negative
// amounts, which pull glyphs together, count by their size.
std::string ListKerning(const Typeface& typeface, const std::vector<Glyph>& glyphs, float smallest)
{
    std::vector<std::string> lines;
    for (const auto& left : glyphs)
        for (const auto& right : glyphs)
            if (const auto amount = typeface.Kerning(left.Code, right.Code); std::abs(amount) >= smallest)
                lines.push_back(fmt::format(R"({{"left":{},"right":{},"amount":{:.2f}}})", unsigned{left.Code},
                                            unsigned{right.Code}, amount));
    return fmt::format("[\n{}\n]", fmt::join(lines, ",\n"));
}

} // namespace

Products BakeFont(Recipe& recipe)
{
    const auto root = recipe.Root();
    const auto size = root.Integer("size", 48, {8, 256});
    const auto spread = root.Integer("spread", 8, {1, 64});
    const Typeface typeface(recipe, root["font"], float(size));
    const auto glyphs = DrawGlyphs(typeface, spread);

    std::vector<glm::ivec2> sizes;
    for (const auto& glyph : glyphs)
        sizes.push_back(glyph.Field.Size());
    const auto packing = Pack(sizes, Margin);
    // The pixels between the fields stay 0, which reads as far outside any glyph.
    Grid<float> atlas(packing.Size);
    for (std::size_t i = 0; i < glyphs.size(); ++i)
        atlas.Paste(glyphs[i].Field, packing.Corners[i]);

    auto measures = fmt::format(
        R"({{"size":{},"spread":{},"ascent":{:.2f},"descent":{:.2f},"lineHeight":{:.2f},"glyphs":{},"kerning":{}}})",
        size, spread, typeface.Ascent(), typeface.Descent(), typeface.LineHeight(),
        ListGlyphs(typeface, glyphs, packing), ListKerning(typeface, glyphs, SmallestKerning * float(size)));
    return {{".png", EncodePng(atlas)}, {".font.json", std::move(measures)}};
}

} // namespace Forge

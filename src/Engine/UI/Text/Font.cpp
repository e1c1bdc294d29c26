/*
 * Loads distance-field fonts from their JSON description and answers lookups on them. The importer
 * reads the file in atlas pixels, checks its measures, then divides them by the font's size so
 * that the asset holds ems. Glyph rectangles in the atlas become texture fractions instead, which
 * is why the texture is fetched before the glyphs are converted. At run time the lookups fall back
 * quietly when a glyph or a kerning pair is absent.
 */
#include "Engine/UI/Text/Font.h"

#include "Engine/Core/System/Files.h"
#include "Engine/Reflection/Json.h"
#include "Engine/Scene/Content/Importer.h"

#include <algorithm>

REGISTER_TYPE(Font);

namespace {

constexpr char32_t StandIn = '?';
constexpr float FieldAtEdge = 0.5f;
/// The rim of the field is kept for smoothing the outermost edge.
constexpr float UsableSpread = 0.8f;

/// Every letter of the scripts that a game writes in, with room to spare.
constexpr MostItems MostGlyphs{4096};
/// Pairs of those letters that sit closer or further apart than their advances say.
constexpr MostItems MostKerningPairs{100'000};

/// What a ".font.json" holds, in pixels of its atlas.
struct FontFile {
    struct Glyph {
        static void Describe(TypeBuilder<Glyph>& type)
        {
            type.Field("code", &Glyph::code);
            type.Field("rect", &Glyph::rect);
            type.Field("offset", &Glyph::offset);
            type.Field("advance", &Glyph::advance);
        }

        int code = 0;
        Rect rect;
        Vec2 offset;
        float advance = 0;
    };

    struct Pair {
        static void Describe(TypeBuilder<Pair>& type)
        {
            type.Field("left", &Pair::left);
            type.Field("right", &Pair::right);
            type.Field("amount", &Pair::amount);
        }

        int left = 0;
        int right = 0;
        float amount = 0;
    };

    static void Describe(TypeBuilder<FontFile>& type)
    {
        type.Field("size", &FontFile::size);
        type.Field("spread", &FontFile::spread);
        type.Field("ascent", &FontFile::ascent);
        type.Field("descent", &FontFile::descent);
        type.Field("lineHeight", &FontFile::lineHeight);
        type.Field("glyphs", &FontFile::glyphs).With(MostGlyphs);
        type.Field("kerning", &FontFile::kerning).With(MostKerningPairs);
    }

    float size = 0;
    float spread = 0;
    float ascent = 0;
    float descent = 0;
    float lineHeight = 0;
    std::vector<Glyph> glyphs;
    std::vector<Pair> kerning;
};

Font::Glyph ToGlyph(const FontFile::Glyph& glyph, float em, Vec2 atlasSize)
{
    const Rect uv = Rect::FromCorners(glyph.rect.Min() / atlasSize, glyph.rect.Max() / atlasSize);
    // An atlas that does not match the description is refused on loading, before it could show
    // wrong pixels.
    if (uv.x < 0 || uv.y < 0 || uv.Max().x > 1 || uv.Max().y > 1)
        throw std::invalid_argument("a glyph lies outside the atlas");
    // The offset is the lower corner of the bounds: at a size of 64, an offset of 8 and a width of
    // 32 span 0.125 to 0.625.
    return {Rect::FromCorners(glyph.offset / em, (glyph.offset + glyph.rect.Size()) / em), uv, glyph.advance / em};
}

void ImportFont(Import& import)
{
    FontFile file;
    Json::Overwrite(file, Files::Read(import.File()));
    // Size divides every measure below, and the spread is a divisor in FieldAt, so neither may be
    // 0.
    if (file.size <= 0 || file.spread <= 0 || file.lineHeight <= 0)
        throw std::invalid_argument("a font needs a size, a spread and a line height above 0");

    Font& font = import.Add<Font>();
    font.texture = Resources::Require<Texture>(import.ContentPath());
    font.ascent = file.ascent / file.size;
    font.descent = file.descent / file.size;
    font.lineHeight = file.lineHeight / file.size;
    font.spread = file.spread / file.size;
    // When a code occurs twice, the later glyph replaces the earlier one.
    for (const FontFile::Glyph& glyph : file.glyphs)
        font.glyphs[static_cast<char32_t>(glyph.code)] = ToGlyph(glyph, file.size, font.texture->Size());
    for (const FontFile::Pair& pair : file.kerning)
        font.kerning[{pair.left, pair.right}] = pair.amount / file.size;
}

const Importer fontImporter(".font.json", &ImportFont);

} // namespace

Ref<Font> Font::Default()
{
    static Ref<Font> font;
    // Loads only while the shared reference is empty, so later calls reuse the same font.
    if (!font)
        font = Resources::Require<Font>("Fonts/Main");
    return font;
}

const Font::Glyph& Font::GlyphFor(char32_t code) const
{
    static const Glyph blank;
    auto found = glyphs.find(code);
    if (found == glyphs.end())
        found = glyphs.find(StandIn);
    return found == glyphs.end() ? blank : found->second;
}

float Font::Kerning(char32_t left, char32_t right) const
{
    const auto found = kerning.find({left, right});
    // Pairs that are not listed keep their plain advances.
    return found == kerning.end() ? 0 : found->second;
}

float Font::FieldAt(float distance) const
{
    // The value is 0.5 on the edge and falls evenly with distance: with a spread of 0.1, a
    // distance of 0.05 gives 0.25. From 0.08 outwards it stays at 0.1. Negative distances, inside
    // the glyph, give more than 0.5.
    return FieldAtEdge * (1 - std::min(distance / spread, UsableSpread));
}

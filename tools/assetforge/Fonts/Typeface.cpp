/*
 * Reads a font through two libraries: FreeType for shapes and measures, stb_truetype for kerning.
 * Both work on the one copy of the file's bytes held by File. Values come out in the font's own
 * units, and _pixelsPerUnit turns them into pixels. For a shape, FreeType walks the glyph's
 * outline and calls Tracer, whose contours then make up an Outline.
 */
#include "assetforge/Fonts/Typeface.h"

#include "assetforge/Recipes/Recipe.h"

#include <fmt/core.h>
#include <glm/common.hpp>
#include <stb/stb_truetype.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <array>

namespace Forge {
namespace {

constexpr int EdgesPerCurve = 6;

/// Follows FreeType's pen, turning curves into straight edges.
struct Tracer {
    float Scale;
    std::vector<std::vector<glm::vec2>> Contours;

    // Serves for lines, quadratic and cubic curves, which bring one, two and three points. The
    // curve starts at the contour's last point, so MoveTo must have come first, as it does in
    // FreeType's walk.
    template <class... Points>
    static int CurveTo(const Points*... points, void* self)
    {
        auto& tracer = *static_cast<Tracer*>(self);
        auto& contour = tracer.Contours.back();
        const std::array controls{contour.back(), tracer.Scale * glm::vec2(points->x, points->y)...};
        const int edges = sizeof...(points) == 1 ? 1 : EdgesPerCurve;
        for (int edge = 1; edge <= edges; ++edge) {
            // De Casteljau's method: neighbours are blended until one point is left. Halfway along
            // (0,0), (4,8), (8,0), the first round gives (2,4) and (6,4), the second (4,4).
            auto blend = controls;
            for (auto count = blend.size() - 1; count > 0; --count)
                for (std::size_t i = 0; i < count; ++i)
                    blend[i] = glm::mix(blend[i], blend[i + 1], float(edge) / float(edges));
            contour.push_back(blend[0]);
        }
        return 0;
    }

    static int MoveTo(const FT_Vector* point, void* self)
    {
        auto& tracer = *static_cast<Tracer*>(self);
        tracer.Contours.push_back({tracer.Scale * glm::vec2(point->x, point->y)});
        // Zero tells FreeType to carry on.
        return 0;
    }
};

} // namespace

// Face and Pairs point into Bytes without copying it, so Bytes must be filled before Open and not
// change afterwards.
struct Typeface::File {
    std::string Bytes;
    FT_Library Library = nullptr;
    FT_Face Face = nullptr;
    /// FreeType reads only the old kind of kerning table, which today's fonts leave out.
    stbtt_fontinfo Pairs{};

    // Takes the face down with the library. Bytes, as a member, outlives this body.
    ~File() { FT_Done_FreeType(Library); }

    bool Open()
    {
        const auto* data = reinterpret_cast<const unsigned char*>(Bytes.data());
        return FT_Init_FreeType(&Library) == 0 &&
               FT_New_Memory_Face(Library, data, static_cast<FT_Long>(Bytes.size()), 0, &Face) == 0 &&
               FT_IS_SCALABLE(Face) && stbtt_InitFont(&Pairs, data, 0);
    }

    // Loads in font units, without hinting. The slot belongs to the face and the next Load
    // overwrites it, so use the result at once. A code that the font lacks loads its glyph 0, so
    // ask Has first.
    FT_GlyphSlot Load(char32_t code) const
    {
        if (FT_Load_Char(Face, code, FT_LOAD_NO_SCALE) != 0)
            throw std::runtime_error(fmt::format("the font's glyph U+{:04X} is damaged", unsigned{code}));
        return Face->glyph;
    }
};

Typeface::Typeface(Recipe& recipe, const Value& fileName, float size) : _file(std::make_unique<File>())
{
    _file->Bytes = recipe.Open(fileName);
    if (!_file->Open())
        fileName.Fail(fmt::format("\"{}\" is not a font", fileName.Text()));
    // An em of 2048 units at size 48 gives about 0.0234, so an ascender of 1900 units becomes
    // about 44.5 pixels.
    _pixelsPerUnit = size / _file->Face->units_per_EM;
}

// Defined here because the unique_ptr needs the complete File to delete it.
Typeface::~Typeface() = default;

float Typeface::Ascent() const
{
    return _file->Face->ascender * _pixelsPerUnit;
}

float Typeface::Descent() const
{
    // FreeType counts the descender upwards from the baseline, so it is normally negative.
    return -_file->Face->descender * _pixelsPerUnit;
}

float Typeface::LineHeight() const
{
    return _file->Face->height * _pixelsPerUnit;
}

bool Typeface::Has(char32_t code) const
{
    return FT_Get_Char_Index(_file->Face, code) != 0;
}

Outline Typeface::Shape(char32_t code) const
{
    // The shift and delta left out are zero, so points arrive in plain font units.
    static constexpr FT_Outline_Funcs pen{Tracer::MoveTo, Tracer::CurveTo<FT_Vector>,
                                          Tracer::CurveTo<FT_Vector, FT_Vector>,
                                          Tracer::CurveTo<FT_Vector, FT_Vector, FT_Vector>};
    Tracer tracer{_pixelsPerUnit};
    FT_Outline_Decompose(&_file->Load(code)->outline, &pen, &tracer);

    Outline outline;
    for (const auto& contour : tracer.Contours)
        outline.AddContour(contour);
    return outline;
}

float Typeface::Advance(char32_t code) const
{
    return _file->Load(code)->metrics.horiAdvance * _pixelsPerUnit;
}

float Typeface::Kerning(char32_t left, char32_t right) const
{
    return stbtt_GetCodepointKernAdvance(&_file->Pairs, int(left), int(right)) * _pixelsPerUnit;
}

} // namespace Forge

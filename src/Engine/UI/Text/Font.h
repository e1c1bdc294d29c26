#pragma once

#include "Engine/Core/Math/Rect.h"
#include "Engine/Graphics/Images/Texture.h"

#include <map>

/// A typeface as a distance-field atlas, which is crisp at any size: a ".font.json" file and the ".png" beside it.
/// All its measures are in ems, so they only need multiplying by a font size.
class Font final : public Asset {
public:
    struct Glyph {
        /// From the pen on the baseline.
        Rect bounds;
        Rect uv;
        float advance = 0;
    };

    /// What a text with no font of its own uses.
    static Ref<Font> Default();

    /// A question mark stands in for a character that it lacks.
    const Glyph& GlyphFor(char32_t code) const;
    float Kerning(char32_t left, char32_t right) const;

    /// The field's value that far outside a glyph's edge, or as far as the field reaches.
    float FieldAt(float distance) const;

    Ref<Texture> texture;
    float ascent = 0;
    float descent = 0;
    float lineHeight = 0;
    /// How far the field reaches on either side of an edge.
    float spread = 0;
    std::map<char32_t, Glyph> glyphs;
    std::map<std::pair<char32_t, char32_t>, float> kerning;
};

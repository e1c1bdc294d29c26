#pragma once

#include "Engine/Graphics/Images/Sprite.h"
#include "Engine/UI/Alignment.h"
#include "Engine/UI/Text/Font.h"

/// All that decides where a text's glyphs go, but for its rectangle.
struct TextSettings {
    std::string text;
    Ref<Font> font;
    /// Where the "sprite" tag looks.
    Ref<SpriteAtlas> sprites;
    float fontSize = 48;
    /// Above 0, the text shrinks as far as this to fit its rectangle.
    float minFontSize = 0;
    /// Times the font's own.
    float lineSpacing = 1;
    Alignment alignment = Alignment::Center;
    bool wrap = false;
    bool richText = true;

    bool operator==(const TextSettings&) const = default;
};

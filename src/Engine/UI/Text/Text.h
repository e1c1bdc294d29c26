#pragma once

#include "Engine/UI/Graphic.h"
#include "Engine/UI/Text/TextSettings.h"
#include "Engine/UI/Text/TextStyle.h"

class TextLayout;

/// A label of UTF-8 text with the tags that docs/text.md lists. Its glyphs are placed again only when its settings or
/// its size have changed; colour, style and the visible count cost nothing to animate.
class Text final : public Graphic, private TextSettings {
public:
    static constexpr int AllCharacters = 99999;

    static void Describe(TypeBuilder<Text>& type);

    Text();
    ~Text() override;

    const std::string& GetText() const { return text; }
    void SetText(std::string_view value) { text = value; }

    /// Empty means "Fonts/Main".
    void SetFont(Ref<Font> value) { font = value; }

    /// Empty means "Sprites/UI".
    Ref<SpriteAtlas> Sprites() const { return sprites; }
    void SetSprites(Ref<SpriteAtlas> value) { sprites = value; }

    /// Empty means plain.
    Ref<TextStyle> Style() const { return _style; }
    void SetStyle(Ref<TextStyle> style) { _style = style; }

    float FontSize() const { return fontSize; }
    void SetFontSize(float value) { fontSize = value; }
    void SetMinFontSize(float value) { minFontSize = value; }

    Alignment GetAlignment() const { return alignment; }
    void SetAlignment(Alignment value) { alignment = value; }

    void SetWrap(bool value) { wrap = value; }
    void SetRichText(bool value) { richText = value; }

    /// Hides the characters after that many, and moves none. Tags do not count.
    int MaxVisibleCharacters() const { return _maxVisibleCharacters; }
    void SetMaxVisibleCharacters(int count) { _maxVisibleCharacters = count; }

    /// Where each character is, as of now.
    const TextLayout& GetLayout() const;

    std::optional<float> PreferredSize(int axis) const override;
    void Draw(DrawList& list, DrawState state, Color tint) const override;

private:
    Ref<TextStyle> _style;
    int _maxVisibleCharacters = AllCharacters;
    std::unique_ptr<TextLayout> _layout;
};

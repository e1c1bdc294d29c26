#pragma once

#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Controls/TextInput.h"

namespace PlinkardTools::MobileDebugger {

/// Chooses one of a `ColorPicker`'s palettes.
class PaletteButton final : public Component {
public:
    static void Describe(TypeBuilder<PaletteButton>& type);

    Ref<UIImage> image;
    Ref<Button> button;
    Ref<Text> text;
};

/// The overlay's colour dialog: drag an aim over a palette, or type a colour's code. Points are screen pixels.
class ColorPicker final : public Component {
public:
    static void Describe(TypeBuilder<ColorPicker>& type);

    /// Until this has run, it has no palette.
    void Initialize();

    void LoadPaletteButtons();
    void ClearPaletteButtons();
    /// An index with no button does nothing.
    void SelectPaletteButon(int index);
    void SetTexture(Ref<Sprite> palette);

    void Show();
    void Hide();
    /// These two raise their event, and hide it.
    void Validate();
    void Cancel();

    Color GetColor() const { return _color; }
    void SetColor(Color color);
    /// From a pixel of the palette, or the nearest that it has.
    void TrySetColor(Vec2Int pixel);
    /// From a code or a name. Any other text is replaced by the present colour's code.
    void TrySetColor(std::string_view text);
    /// 0 for black, 1 for middle grey and 2 for white.
    float GetColorDarknessRatio() const { return (_color.r + _color.g + _color.b) / 3 * 2; }

    /// Where the palette is.
    Rect GetRect() const;
    /// Its edges count.
    bool Inside(Vec2 point) const { return point == WithinPalette(point); }
    /// A point in fractions of the palette, and in its pixels.
    Vec2 ImageCoordinate(Vec2 point) const;
    Vec2Int TextureCoordinate(Vec2 point) const;
    /// Moves the aim, as far as the palette reaches.
    void Move(Vec2 movement);

    Event<Color> Validated;
    Event<> Cancelled;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<PaletteButton> CreatePaletteButton(Ref<Sprite> palette);
    Vec2 WithinPalette(Vec2 point) const;

    Ref<UIImage> _textureImage;
    Ref<RectTransform> _aim;
    Ref<TextInput> _input;
    Ref<PaletteButton> _paletteButtonTemplate;
    Ref<Transform> _paletteHolder;
    std::vector<Ref<UIImage>> _previews;
    float _sensitivity = 1;
    std::vector<Ref<Sprite>> _textures;

    std::vector<Ref<PaletteButton>> _paletteButtons;
    Ref<Sprite> _palette;
    Color _color;
    /// The aim's.
    Vec2 _position;
    Vec2 _previousFinger;
};

} // namespace PlinkardTools::MobileDebugger

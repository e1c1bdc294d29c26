/*
 * Lets the user choose a colour by dragging over a palette image or by typing its code. A touch is
 * turned from a screen point into a fraction of the image and then into a palette pixel, whose
 * colour goes to `SetColor`; typed text ends up there as well. `SetColor` updates the field and
 * the previews but tells no listener: that happens only in `Validate` and `Cancel`, which also
 * close the picker. `Initialize` has to come first, as it makes the palette buttons and selects
 * the first palette.
 */
#include "PlinkardTools/MobileDebugger/Widgets/ColorPicker.h"

#include "Engine/Engine.h"
#include "Engine/Input/Input.h"
#include "PlinkardTools/MobileDebugger/Widgets/Discard.h"

namespace PlinkardTools::MobileDebugger {

REGISTER_TYPE(PaletteButton);
REGISTER_TYPE(ColorPicker);

void PaletteButton::Describe(TypeBuilder<PaletteButton>& type)
{
    type.Field("Image", &PaletteButton::image).With(Required{});
    type.Field("Button", &PaletteButton::button).With(Required{});
    type.Field("Text", &PaletteButton::text).With(Required{});
}

void ColorPicker::Describe(TypeBuilder<ColorPicker>& type)
{
    type.Field("TextureImage", &ColorPicker::_textureImage).With(Required{});
    type.Field("AimRT", &ColorPicker::_aim).With(Required{});
    type.Field("Inputfield", &ColorPicker::_input).With(Required{});
    type.Field("PaletteButtonTemplate", &ColorPicker::_paletteButtonTemplate).With(Required{});
    type.Field("PaletteHolder", &ColorPicker::_paletteHolder).With(Required{});
    // A picker with no previews or palettes shows and offers none.
    type.Field("Previews", &ColorPicker::_previews).With(Optional{});
    type.Field("Sensitivity", &ColorPicker::_sensitivity).With(Ranges::Rate);
    type.Field("textures", &ColorPicker::_textures).With(Optional{});
    type.Method("Validate", &ColorPicker::Validate);
    type.Method("Cancel", &ColorPicker::Cancel);
}

void ColorPicker::Initialize()
{
    LoadPaletteButtons();
    // With no palettes the index is out of range and nothing is selected. `_palette` then stays
    // empty, and `OnUpdate` ignores touches.
    SelectPaletteButon(0);
}

void ColorPicker::LoadPaletteButtons()
{
    ClearPaletteButtons();
    for (const Ref<Sprite>& palette : _textures)
        CreatePaletteButton(palette);
}

void ColorPicker::ClearPaletteButtons()
{
    for (const Ref<PaletteButton>& button : std::exchange(_paletteButtons, {}))
        Discard(*button);
}

void ColorPicker::SelectPaletteButon(int index)
{
    if (index < 0 || index >= std::ssize(_paletteButtons))
        return;
    for (const Ref<PaletteButton>& button : _paletteButtons)
        button->image->SetColor(button == _paletteButtons[index] ? Color::White : Color::Grey);
    // One index serves both lists, because `LoadPaletteButtons` makes one button for each entry of
    // `_textures`, in the same order.
    SetTexture(_textures[index]);
}

void ColorPicker::SetTexture(Ref<Sprite> palette)
{
    _palette = palette;
    _textureImage->SetSprite(palette);
}

void ColorPicker::Show()
{
    GetSceneObject().SetActive(true);
}

void ColorPicker::Hide()
{
    GetSceneObject().SetActive(false);
}

void ColorPicker::Validate()
{
    // Listeners get the colour before the picker is hidden. It is the last one set, whether
    // dragged or typed.
    Validated.Raise(_color);
    Hide();
}

void ColorPicker::Cancel()
{
    Cancelled.Raise();
    Hide();
}

void ColorPicker::SetColor(Color color)
{
    _color = color;
    _input->SetTextSilently("#" + color.ToHexRgb());
    _input->Label()->SetColor(Math::Lerp(Color::White, Color::Black, GetColorDarknessRatio()));
    for (const Ref<UIImage>& preview : _previews)
        preview->SetColor(color);
}

void ColorPicker::TrySetColor(Vec2Int pixel)
{
    // A palette shares its texture with other sprites, whose pixels begin where its own end.
    const Rect& area = _palette->rect;
    // The clamp keeps the pixel inside this sprite's area. For a sprite 256 wide that begins at
    // 512, a pixel of 256 becomes 255 and is read at 767, the sprite's last column.
    const Vec2Int place = Vec2Int(area.Min()) + glm::clamp(pixel, Vec2Int(0), Vec2Int(area.Size()) - 1);
    SetColor(_palette->texture->GetImage().Pixel(place.x, place.y));
    _aim->GetSceneObject().SetActive(true);
}

void ColorPicker::TrySetColor(std::string_view text)
{
    const std::optional<Color> color = Color::TryParse(text);
    // Text that is not a colour sets the current one again, which replaces the bad input with a
    // valid code. The aim is hidden only for a colour that was really typed, as it no longer marks
    // where the colour came from.
    SetColor(color.value_or(_color));
    if (color)
        _aim->GetSceneObject().SetActive(false);
}

Rect ColorPicker::GetRect() const
{
    const RectTransform& image = _textureImage->GetRectTransform();
    // The corners are converted at each call, so the result stays right when the overlay moves or
    // changes size.
    return Rect::FromCorners(image.LocalToScreen(image.GetRect().Min()), image.LocalToScreen(image.GetRect().Max()));
}

Vec2 ColorPicker::ImageCoordinate(Vec2 point) const
{
    const Rect rect = GetRect();
    // A fraction of the image, from 0 at its minimum corner to 1 at its maximum: on an image from
    // 100 to 300, a point at 150 gives 0.25. Points outside give values below 0 or above 1.
    return (point - rect.Min()) / rect.Size();
}

Vec2Int ColorPicker::TextureCoordinate(Vec2 point) const
{
    // Halfway across a palette 256 wide gives pixel 128. The far edge gives 256, one too many,
    // which `TrySetColor` brings back to 255.
    const Vec2 pixel = ImageCoordinate(point) * _palette->rect.Size();
    return {Math::RoundToInt(pixel.x), Math::RoundToInt(pixel.y)};
}

void ColorPicker::Move(Vec2 movement)
{
    _position = WithinPalette(_position + movement * _sensitivity);
    _aim->SetPosition({_position, 0});
}

void ColorPicker::OnCreate()
{
    _input->EditEnded.Add(this, [this](std::string_view text) { TrySetColor(text); });
}

void ColorPicker::OnUpdate()
{
    if (!_palette || Input::Touches().empty())
        return;
    const Touch touch = Input::Touches().front();
    // Noted before the checks below, so the movement is measured from the last frame even when the
    // finger was outside the palette then.
    const Vec2 previous = std::exchange(_previousFinger, touch.position);
    if (touch.phase == TouchPhase::Ended || !Inside(touch.position))
        return;

    _position = touch.position;
    // For a new touch the previous point belongs to an earlier one, so the aim goes straight to
    // the finger with no movement. No colour is taken until a later frame.
    if (touch.phase == TouchPhase::Began) {
        Move(Vec2(0));
        return;
    }
    // The aim trails the finger by a frame.
    Move(previous - touch.position);
    TrySetColor(TextureCoordinate(_position));
}

Ref<PaletteButton> ColorPicker::CreatePaletteButton(Ref<Sprite> palette)
{
    // Taken before the button is added, this is its own place in the list. The listener holds it
    // by value, so it stays the same as more buttons follow.
    const int index = static_cast<int>(_paletteButtons.size());
    const Ref<PaletteButton> button = Instantiate(_paletteButtonTemplate, _paletteHolder);
    button->GetSceneObject().SetActive(true);
    button->text->SetText(palette->Name());
    button->image->SetSprite(palette);
    button->button->Clicked.Add(this, [this, index] { SelectPaletteButon(index); });
    return _paletteButtons.emplace_back(button);
}

Vec2 ColorPicker::WithinPalette(Vec2 point) const
{
    const Rect rect = GetRect();
    // Even a fast drag leaves the aim on the image, at worst on its edge.
    return glm::clamp(point, rect.Min(), rect.Max());
}

} // namespace PlinkardTools::MobileDebugger

/*
 * Edits a single line of UTF-8 text, with one input at a time holding the focus and the keyboard.
 * While focused, each update applies the keystrokes, then either ends the edit or redraws the
 * caret. The caret is a byte offset into the text, and the label slides sideways to keep it in
 * view. Text set from outside moves the caret to the end, while typing leaves it after the
 * insertion.
 */
#include "Engine/UI/Controls/TextInput.h"

#include "Engine/Core/Text/Utf8.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/UI/Events/EventSystem.h"
#include "Engine/UI/Text/TextLayout.h"

#include <cmath>

REGISTER_TYPE(TextInput);

namespace {

/// In ems.
constexpr Vec2 CaretSize{0.07f, 1.1f};
/// In real seconds.
constexpr double BlinkPeriod = 1;

std::string WithoutControlCodes(std::string text)
{
    // Bytes of multi-byte characters are 0x80 or more and stay. As signed values they would be
    // negative and be erased, hence the unsigned parameter.
    std::erase_if(text, [](unsigned char byte) { return byte < ' ' || byte == 0x7F; });
    return text;
}

Ref<UIImage> CreateCaret(const Text& label)
{
    const Ref<SceneObject> object = SceneObject::Create<RectTransform>("Caret", label.GetTransform());
    const Ref<UIImage> image = object->AddComponent<UIImage>();
    // Touches on the caret should reach the input behind it.
    image->SetRaycastTarget(false);
    return image;
}

} // namespace

void TextInput::Describe(TypeBuilder<TextInput>& type)
{
    type.Base<Control>();
    type.Field("text", &TextInput::_text);
    type.Field("label", &TextInput::_label).With(Required{});
    type.Field("placeholder", &TextInput::_placeholder).With(Optional{});
}

void TextInput::SetText(std::string_view text)
{
    if (text == _text)
        return;
    SetTextSilently(text);
    TextChanged.Raise(std::string(_text));
}

void TextInput::SetTextSilently(std::string_view text)
{
    if (text == _text)
        return;
    _text = text;
    OnFieldsChanged();
}

void TextInput::OnFieldsChanged()
{
    MoveCaret(_text.size());
    Show();
}

void TextInput::Focus()
{
    if (IsFocused() || !AcceptsInput())
        return;
    // The previous input must finish while it still counts as focused, or its `Unfocus` would
    // return early. Its release also turns the keyboard off, so this comes before turning it on.
    if (_focused)
        _focused->Unfocus();

    _focused = this;
    // Escape goes back to this.
    _textBeforeEdit = _text;
    _caretImage = CreateCaret(*_label);
    MoveCaret(_text.size());
    ShowCaret();
    Keyboard::SetTextWanted(true);
    Focused.Raise();
}

void TextInput::Unfocus()
{
    if (!IsFocused())
        return;
    // Released before the events, so that a handler may focus another input without losing the
    // keyboard again.
    ReleaseKeyboard();
    // A copy, since a handler may well set the text.
    EditEnded.Raise(std::string(_text));
    Unfocused.Raise();
}

void TextInput::OnUpdate()
{
    if (!IsFocused())
        return;

    for (const Keyboard::Stroke& stroke : Keyboard::Strokes()) {
        if (stroke.key == Key::None)
            Replace(_caret, _caret, WithoutControlCodes(stroke.text));
        else
            OnKey(stroke.key);
        // Enter, Escape or a handler of `TextChanged` may have ended the edit, and the remaining
        // strokes are then not for this input.
        if (!IsFocused())
            return;
    }
    if (!AcceptsInput() || IsTouchedElsewhere())
        Unfocus();
    else
        ShowCaret();
}

void TextInput::OnDisable()
{
    Control::OnDisable();
    Unfocus();
}

void TextInput::OnPointerClick(const PointerEvent& event)
{
    if (!IsOperatedBy(event))
        return;
    // Before the focus can slide the label from under the finger.
    const std::optional<Vec2> point = _label->GetRectTransform().ScreenToLocal(event.position);
    Focus();
    // Focusing put the caret at the end; this moves it to the gap nearest the finger.
    if (point)
        MoveCaret(_label->GetLayout().OffsetNearest(point->x));
    // Focus may have been refused, or ended by a handler, and then there is no caret to show.
    if (IsFocused())
        ShowCaret();
}

bool TextInput::IsTouchedElsewhere() const
{
    const Ref<EventSystem> events = EventSystem::Current();
    const bool hasTouchBegun = std::ranges::count(Input::Touches(), TouchPhase::Began, &Touch::phase) > 0;
    return hasTouchBegun && events && events->LastPressed() != &GetSceneObject();
}

void TextInput::OnKey(Key key)
{
    const std::string_view text = _text;
    // Steps go by whole characters: in "aé" with the caret at 3, the previous offset is 1, and
    // Backspace removes both bytes of the "é".
    const std::size_t previous = Utf8::LastOffset(text.substr(0, _caret));
    const std::size_t next = _caret + Utf8::First(text.substr(_caret)).length;
    switch (key) {
    case Key::Backspace: return Replace(previous, _caret, {});
    case Key::Delete: return Replace(_caret, next, {});
    case Key::Left: return MoveCaret(previous);
    case Key::Right: return MoveCaret(next);
    case Key::Home: return MoveCaret(0);
    case Key::End: return MoveCaret(text.size());
    case Key::Enter: return Unfocus();
    case Key::Escape:
        // Cancelling releases the keyboard before it restores the text, and raises no `EditEnded`.
        ReleaseKeyboard();
        SetText(_textBeforeEdit);
        return Unfocused.Raise();
    case Key::None: return;
    }
}

void TextInput::Replace(std::size_t from, std::size_t to, std::string_view replacement)
{
    // A stroke of nothing but control codes ends up here and raises no event.
    if (from == to && replacement.empty())
        return;
    _text.replace(from, to - from, replacement);
    // After the text has changed, since `MoveCaret` clamps to its length. Inserting "xy" at 2 puts
    // the caret at 4.
    MoveCaret(from + replacement.size());
    Show();
    TextChanged.Raise(std::string(_text));
}

void TextInput::MoveCaret(std::size_t offset)
{
    _caret = std::min(offset, _text.size());
    // Restarts the blinking, so the caret is visible right after it moves.
    _caretMoveTime = Time::UnscaledNow();
}

void TextInput::ReleaseKeyboard()
{
    _focused = nullptr;
    Keyboard::SetTextWanted(false);
    if (_caretImage)
        Destroy(_caretImage->GetSceneObject());
    if (_label)
        ScrollTo(0);
}

void TextInput::Show()
{
    if (_placeholder)
        _placeholder->SetEnabled(_text.empty());
    if (_label) {
        // Typed markup is shown as it is, and the text stays on one line.
        _label->SetRichText(false);
        _label->SetWrap(false);
        _label->SetText(_text);
    }
}

void TextInput::ShowCaret()
{
    const TextLayout& layout = _label->GetLayout();
    const Rect room = _label->GetRectTransform().GetRect();
    const Vec2 size = CaretSize * _label->FontSize() * layout.Scale();
    const float x = layout.GapAt(_caret);

    // As little as keeps the caret in view, and never so far that there is a gap after the end of the text.
    const float right = room.Max().x - size.x / 2;
    const float furthest = std::max(layout.GapAt(_text.size()) - right, 0.0f);
    // Take a room from 0 to 100, a caret 2 wide and text 150 wide. With the caret at the end, the
    // right limit is 99 and the scroll becomes 51. Moving it back to 20 lowers the scroll to 20,
    // which puts the caret at the left edge.
    ScrollTo(std::max(std::min({_scroll, furthest, x - room.x}), x - right));

    const float lineHeight = std::max(layout.Extent().height, size.y);
    // In a room 40 high from 0, a line of 20 with a fraction of 0.5 is centred at 10 + 10 = 20.
    const float y = room.y + lineHeight / 2 + (room.height - lineHeight) * ToFractions(_label->GetAlignment()).y;
    RectTransform& caret = _caretImage->GetRectTransform();
    caret.SetSize(size);
    caret.SetAnchoredPosition(Vec2(x, y) - room.Center());
    _caretImage->SetColor(_label->GetColor());
    // Shown for the first half of each period since the last move.
    _caretImage->SetEnabled(std::fmod(Time::UnscaledNow() - _caretMoveTime, BlinkPeriod) < BlinkPeriod / 2);
}

void TextInput::ScrollTo(float scroll)
{
    RectTransform& label = _label->GetRectTransform();
    // Shifts by the difference alone, so the label keeps its own position and a scroll of 0
    // restores it. Going from 20 to 51 moves it 31 to the left.
    label.SetAnchoredPosition(label.AnchoredPosition() + Vec2(std::exchange(_scroll, scroll) - scroll, 0));
}

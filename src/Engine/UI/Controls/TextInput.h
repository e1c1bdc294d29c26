#pragma once

#include "Engine/Input/Keyboard.h"
#include "Engine/UI/Controls/Control.h"
#include "Engine/UI/Text/Text.h"
#include "Engine/UI/UIImage.h"

/// One line of plain text that the player edits. A click gives it the keyboard; Enter or a touch elsewhere ends the
/// edit, and Escape takes it back.
///
/// Its "label" shows the text and slides sideways to keep the caret in view, so it belongs under a `RectMask`. The
/// optional "placeholder" shows while the text is empty.
class TextInput final : public Control {
public:
    static void Describe(TypeBuilder<TextInput>& type);

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);
    /// The same without `TextChanged`, for showing a value that is kept elsewhere.
    void SetTextSilently(std::string_view text);

    Ref<Text> Label() const { return _label; }

    bool IsFocused() const { return _focused == this; }
    /// Takes the keyboard from any other input, if it accepts input.
    void Focus();
    /// Ends the edit and keeps the text.
    void Unfocus();

    void OnFieldsChanged() override;

    Event<const std::string&> TextChanged;
    /// Just before `Unfocused`, unless the edit was taken back.
    Event<const std::string&> EditEnded;
    Event<> Focused;
    Event<> Unfocused;

private:
    void OnCreate() override { Show(); }
    void OnUpdate() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEvent& event) override;

    bool IsTouchedElsewhere() const;
    void OnKey(Key key);
    /// Puts that in place of the bytes between two offsets, and the caret after it.
    void Replace(std::size_t from, std::size_t to, std::string_view replacement);
    void MoveCaret(std::size_t offset);
    void ReleaseKeyboard();

    void Show();
    void ShowCaret();
    void ScrollTo(float scroll);

    std::string _text;
    Ref<Text> _label;
    Ref<Graphic> _placeholder;

    std::string _textBeforeEdit;
    /// In bytes, and always between two characters.
    std::size_t _caret = 0;
    double _caretMoveTime = 0;
    /// Exists only during an edit.
    Ref<UIImage> _caretImage;
    /// How far the label has slid to the left.
    float _scroll = 0;

    static inline Ref<TextInput> _focused;
};

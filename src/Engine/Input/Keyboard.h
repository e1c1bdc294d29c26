#pragma once

#include <span>
#include <string>
#include <string_view>

/// The keys that edit text.
enum class Key { None, Backspace, Delete, Left, Right, Home, End, Enter, Escape };

/// What is typed, frame by frame. As with touches, a source reports whenever it likes and the next frame shows it.
namespace Keyboard {

/// A key, or else some text in UTF-8.
struct Stroke {
    Key key = Key::None;
    std::string text;
};

/// This frame's strokes, oldest first.
std::span<const Stroke> Strokes();

void Type(std::string_view text);
/// Once for each press, and for each repeat of a held key.
void Press(Key key);

/// True while something waits for text, which is when a phone shows its keyboard.
bool IsTextWanted();
void SetTextWanted(bool wanted);

} // namespace Keyboard

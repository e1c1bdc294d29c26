/*
 * Strokes reported at any time gather in one list, and the input phase swaps it with the list that
 * is read, so a whole frame sees the same strokes.
 */
#include "Engine/Input/Keyboard.h"

#include "Engine/Scene/FrameLoop.h"

#include <vector>

namespace {

std::vector<Keyboard::Stroke> reported;
std::vector<Keyboard::Stroke> shown;
bool isTextWanted = false;

void AdvanceStrokes()
{
    // Cleared before the swap, so that the reporting side gets an empty list back.
    shown.clear();
    shown.swap(reported);
}

const FrameSystem keyboardSystem(FramePhase::Input, &AdvanceStrokes);

} // namespace

namespace Keyboard {

std::span<const Stroke> Strokes()
{
    return shown;
}

void Type(std::string_view text)
{
    if (!text.empty())
        reported.push_back({.text = std::string(text)});
}

void Press(Key key)
{
    if (key != Key::None)
        reported.push_back({.key = key});
}

bool IsTextWanted()
{
    return isTextWanted;
}

void SetTextWanted(bool wanted)
{
    isTextWanted = wanted;
}

} // namespace Keyboard

/*
 * Drives a text field with simulated keys, typing and touches, and checks the text, the caret and
 * how an edit ends. The fixture spawns a canvas with one field and records each text that
 * EditEnded reports in `_edits`. A case opens with Edit, sends its input, runs a frame and then
 * reads the field back.
 */
#include "support/Gestures.h"
#include "support/Test.h"

#include "Engine/UI/Controls/TextInput.h"

namespace {

class TextInputs : public testing::Test {
protected:
    TextInputs()
    {
        _input->EditEnded.Add(_input.Get(), [this](const std::string& text) { _edits.push_back(text); });
        RunFrames();
    }

    /// An edit left open would end at shutdown, when `_edits` is gone.
    ~TextInputs() override { _input->Unfocus(); }

    void Edit(std::string_view text)
    {
        // The text is set before the focus, and the caret then starts behind its last character,
        // which the key cases count on.
        _input->SetText(text);
        _input->Focus();
    }

    Ref<TextInput> _input = Spawn(R"({
        "components": {"RectTransform": {}, "Canvas": {}, "GraphicRaycaster": {}, "EventSystem": {}},
        "children": [{
            "name": "Field",
            "components": {"RectTransform": {"size": 100}, "UIImage": {}, "TextInput": {"label": "./Label"}},
            "children": [{"name": "Label", "components": {"RectTransform": {"size": 100}, "Text": {}}}]}]})")
                                ->GetComponentInChildren<TextInput>();
    std::vector<std::string> _edits;
};

TEST_F(TextInputs, KeysMoveAndEraseByWholeCharacters)
{
    struct Case {
        std::vector<Key> keys;
        /// With a bar typed at the caret.
        std::string text;
    };
    // Right and Delete at the end do nothing, nor do Left and Backspace at the start. The é takes
    // two bytes in UTF-8 but goes in one step: Left, Backspace turns "aéz" into "az".
    const Case cases[] = {
        {{Key::Right, Key::Delete}, "aéz|"},           {{Key::Left, Key::Left}, "a|éz"},
        {{Key::Left, Key::Backspace}, "a|z"},          {{Key::Home, Key::Left, Key::Backspace}, "|aéz"},
        {{Key::Home, Key::Right, Key::Delete}, "a|z"}, {{Key::Home, Key::End, Key::Backspace}, "aé|"},
    };
    for (const auto& [keys, text] : cases) {
        Edit("aéz");
        for (const Key key : keys)
            Keyboard::Press(key);
        // The bar marks where the caret was left, and the line break does not end up in the text.
        Keyboard::Type("|\n");
        RunFrames();
        EXPECT_EQ(_input->GetText(), text);
    }
}

TEST_F(TextInputs, AnEditIsKeptHoweverItEndsUnlessByEscape)
{
    struct Case {
        std::string name;
        std::function<void()> end;
        bool isKept;
    };
    // Disabling comes last because nothing enables the field again.
    const Case cases[] = {
        {"Enter", [] { Keyboard::Press(Key::Enter); }, true},
        {"Escape", [] { Keyboard::Press(Key::Escape); }, false},
        {"a touch elsewhere",
         [] {
             FingerDown({1, 1});
         },
         true},
        {"being disabled", [this] { _input->SetEnabled(false); }, true},
    };
    for (const auto& [name, end, isKept] : cases) {
        SCOPED_TRACE(name);
        _edits.clear();
        Edit("old");
        Keyboard::Type("er");
        RunFrames();
        EXPECT_TRUE(Keyboard::IsTextWanted());

        end();
        RunFrames();
        EXPECT_FALSE(_input->IsFocused());
        EXPECT_FALSE(Keyboard::IsTextWanted());
        EXPECT_EQ(_input->GetText(), isKept ? "older" : "old");
        // An edit that is kept is reported exactly once; Escape restores "old" and reports
        // nothing.
        EXPECT_EQ(_edits, std::vector<std::string>(isKept ? 1 : 0, "older"));
    }
}

} // namespace

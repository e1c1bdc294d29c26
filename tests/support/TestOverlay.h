#pragma once

#include "Engine/Input/Keyboard.h"
#include "Engine/UI/Controls/ScrollView.h"
#include "PlinkardTools/MobileDebugger/Overlay/Minion.h"
#include "PlinkardTools/MobileDebugger/Overlay/MobileDebuggerGUI.h"
#include "support/Gestures.h"
#include "support/Test.h"

/// The inspector's overlay, held back from its start so that it stays, and worked with a finger and the keyboard.
class TestOverlay {
public:
    using Gui = PlinkardTools::MobileDebugger::MobileDebuggerGUI;
    using Agent = PlinkardTools::MobileDebugger::Agent;
    using Minion = PlinkardTools::MobileDebugger::Minion;

    /// `fields` are more of the component's, each after a comma.
    explicit TestOverlay(std::string_view fields = {})
    {
        constexpr auto Json = R"({{ "template": "Debugger/Overlay", "components": {{
            "EventSystem": {{}}, "MobileDebuggerGUI": {{ "enabled": false {} }} }} }})";
        _gui = Spawn(fmt::format(Json, fields))->GetComponent<Gui>();
        RunFrames();
    }

    Gui& operator*() const { return *_gui; }
    Gui* operator->() const { return &*_gui; }

    static SceneObject& PartOf(const Component& whole, std::string_view path)
    {
        return whole.GetTransform().Find(path)->GetSceneObject();
    }

    SceneObject& Part(const std::string& path) const { return PartOf(*_gui, "Body/" + path); }
    SceneObject& Page(const std::string& path) const { return Part("Background/Page/" + path); }

    void TapCorner() const { Tap(Part("Corner")); }
    void TapTab(const std::string& name) const { Tap(Part("Header/Tabs/" + name)); }

    /// The editor of that field or method, with the overlay opened, unfolded and scrolled as far as it takes to see it.
    Agent& Reveal(std::string_view name) const
    {
        if (!_gui->IsShown())
            TapCorner();
        for (const Ref<Minion>& group : _gui->Minions()) {
            for (const Ref<Agent>& editor : group->Agents()) {
                if (editor->FieldName() != name)
                    continue;
                if (!editor->IsActiveAndEnabled())
                    Tap(ScrollTo(PartOf(*group, "Header")));
                ScrollTo(editor->GetSceneObject());
                return *editor;
            }
        }
        throw std::invalid_argument(fmt::format("The overlay has no editor for {}", name));
    }

    void Execute(std::string_view method) const { Tap(ScrollTo(PartOf(Reveal(method), "Execute"))); }

    /// The editor of a method's parameter; its own title and pin come before.
    Component& Parameter(std::string_view method, int index = 0) const
    {
        Transform& editor = Reveal(method).Self().Child(2 + index);
        ScrollTo(editor.GetSceneObject());
        return editor;
    }

    /// Replaces what a text input holds, and presses Enter.
    static void Enter(const SceneObject& input, std::string_view text)
    {
        Tap(input);
        Keyboard::Press(Key::End);
        constexpr int Longest = 40;
        for (int i = 0; i < Longest; ++i)
            Keyboard::Press(Key::Backspace);
        Keyboard::Type(text);
        RunFrames(2);
        Keyboard::Press(Key::Enter);
        RunFrames(2);
    }

    void Choose(const Component& dropEditor, const std::string& option) const
    {
        Tap(PartOf(dropEditor, "Body/Drop"));
        Tap(PartOf(*_gui, "DropdownPopup/List/" + option));
    }

private:
    const SceneObject& ScrollTo(const SceneObject& object) const
    {
        const Ref<ScrollView> view = Page("Agents").GetComponent<ScrollView>();
        const float below = view->GetTransform().Position().y - ScreenPointOf(object).y;
        view->ScrollTo(view->Scroll() + Vec2(0, below / view->GetTransform().WorldScale().y));
        RunFrames();
        return object;
    }

    Ref<Gui> _gui;
};

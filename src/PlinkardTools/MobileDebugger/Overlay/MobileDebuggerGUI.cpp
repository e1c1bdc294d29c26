/*
 * Runs the overlay: it opens and closes it, switches its tabs, and builds a group of editors for
 * each record of a registry scan. `Show` and `Hide` are the two states that the rest moves
 * between, and both also drive the corner button and the flow of time. `Focus` lends one editor to
 * the running game by hiding the rest, and `UnFocus` gets it back by way of `Show`. Groups live
 * from one `Refresh` to the next, so nothing outside should count on them after a reopening.
 */
#include "PlinkardTools/MobileDebugger/Overlay/MobileDebuggerGUI.h"

#include "Engine/Core/System/Screen.h"
#include "Engine/Engine.h"
#include "Engine/UI/Layout/Layout.h"
#include "PlinkardTools/MobileDebugger/Console/Email.h"
#include "PlinkardTools/MobileDebugger/Console/LogReport.h"
#include "PlinkardTools/MobileDebugger/Overlay/Infos.h"
#include "PlinkardTools/MobileDebugger/Overlay/Minion.h"
#include "PlinkardTools/MobileDebugger/Widgets/ColorPicker.h"
#include "PlinkardTools/MobileDebugger/Widgets/Discard.h"

namespace PlinkardTools::MobileDebugger {

REGISTER_TYPE(MobileDebuggerGUI);

void MobileDebuggerGUI::Describe(TypeBuilder<MobileDebuggerGUI>& type)
{
    using Gui = MobileDebuggerGUI;

    // `SendLogs` uses this component without a check, so it depends on this requirement.
    type.Requires<Email>();
    type.Field("Settings", &Gui::_settings).With(Required{});
    type.Field("Templates", &Gui::_templates);
    type.Field("MinionAgent", &Gui::_minionTemplate).With(Required{});
    type.Field("Self", &Gui::_self).With(Required{});
    type.Field("Content", &Gui::_content).With(Required{});
    type.Field("Header", &Gui::_header).With(Required{});
    type.Field("Background", &Gui::_background).With(Required{});
    type.Field("AgentsPanel", &Gui::_agentsPanel).With(Required{});
    type.Field("LogsPanel", &Gui::_logsPanel).With(Required{});
    type.Field("SendButton", &Gui::_sendButton).With(Required{});
    type.Field("FPS", &Gui::_fps).With(Required{});
    type.Field("Logs", &Gui::_logs).With(Required{});
    type.Field("Infos", &Gui::_infos).With(Required{});
    type.Field("ColorPicker", &Gui::_colorPicker).With(Required{});
    type.Field("AgentsButtonImage", &Gui::_agentsButtonImage).With(Required{});
    type.Field("LogsButtonImage", &Gui::_logsButtonImage).With(Required{});
    type.Field("InfosButtonImage", &Gui::_infosButtonImage).With(Required{});
    type.Field("CloseButtonImage", &Gui::_closeButtonImage).With(Required{});
    type.Field("CloseButtonText", &Gui::_closeButtonText).With(Required{});
    type.Field("_sendWithScreenshot", &Gui::_sendWithScreenshot);

    type.Method("Toggle", &Gui::Toggle);
    type.Method("OpenAgents", &Gui::OpenAgents);
    type.Method("OpenLogs", &Gui::OpenLogs);
    type.Method("OpenInfos", &Gui::OpenInfos);
    type.Method("SendLogs", &Gui::SendLogs);
    type.Method("Resize", &Gui::Resize).Parameter("size");
    // With a command on them, these two show up as buttons in the overlay itself once it is
    // subscribed.
    type.Method("ToggleHideButton", &Gui::ToggleHideButton).With(MobileDebugger::Command());
    type.Method("ToggleHideFPS", &Gui::ToggleHideFPS).With(MobileDebugger::Command());
}

void MobileDebuggerGUI::Toggle()
{
    if (Focusing())
        return;
    if (_shown)
        Hide();
    else
        Show();
}

void MobileDebuggerGUI::Show()
{
    // The order matters. The first opening prepares the tabs, and a floating editor goes back to
    // its group before `Refresh` discards the old groups, so that it is not left behind outside
    // them. Putting it back also ends `Focusing`, which lets `Toggle` work again.
    SetUpOnce();
    PutBackFloated();
    Refresh();
    SetShown(true);
    SetCornerButton("Close", _settings->BackColor);
    FreezeTime();
}

void MobileDebuggerGUI::Hide()
{
    // `OnCreate` calls this too, so it has to work before `SetUpOnce` has ever run.
    SetShown(false);
    _colorPicker->Hide();
    if (_settings->HideButton)
        SetCornerButton("", Color::Clear);
    else
        SetCornerButton("Mobile Debugger", _settings->FrontColor);
    // The counter and the corner button read their settings only here. A change made while the
    // overlay is open therefore shows when it next closes.
    _fps->SetActive(!_settings->HideFPS);
    ThawTime();
}

void MobileDebuggerGUI::SendLogs()
{
    // The body is composed first, and the overlay then hides before the mail is sent, so that it
    // does not cover the game in a screenshot.
    const std::string body = LogReport::Body(_logs->Items());
    if (_sendWithScreenshot)
        Hide();
    GetComponent<Email>()->Send(_settings->LogReceiver, LogReport::Subject(), body, _sendWithScreenshot);
    Log::Info("Trying to send Logs sent to {}...", _settings->LogReceiver);
}

void MobileDebuggerGUI::Refresh()
{
    Clear();
    _self->SetOffsets(Vec2(0), Vec2(0));
    _self->SetAsLastSibling();

    // The scan reads the subscribers anew, so components that came or went since the last opening
    // are accounted for.
    MobileDebugger::Scan(MobileDebugger::Monos());
    for (const MobileDebugger::Minion& record : MobileDebugger::Minions()) {
        const Ref<Minion> group = _minions.emplace_back(Instantiate(_minionTemplate, _content));
        group->Load(*this, record);
        group->GetSceneObject().SetActive(true);
        group->Fold(true);
    }
    CallRebuild();
}

void MobileDebuggerGUI::Clear()
{
    for (const Ref<Minion>& group : std::exchange(_minions, {}))
        Discard(*group);
}

Ref<Agent> MobileDebuggerGUI::CreateAgent(Component& component, const std::string& field,
                                          const MobileDebugger::Command& command)
{
    // An unknown field gives an empty place, and a type without a template gives an empty editor.
    // Both end in the same empty result, which the caller has to check.
    const ValuePlace place = FindValue(component, field);
    const Ref<Agent> editor = place ? _templates.CreateForField(*place.type, command) : Ref<Agent>();
    if (!editor)
        return {};

    editor->SetTarget(component, field);
    // The listener keeps its own copy of the method name, because the command may belong to a scan
    // record that the next scan clears. A field marked with `Command("Apply")` thus has `Apply`
    // invoked on its component after an edit.
    if (!command.description.empty())
        editor->Edited.Add(&component, [&component, method = command.description] { component.Invoke(method, 0); });
    editor->Load();
    return editor;
}

void MobileDebuggerGUI::Destroy(Ref<Minion> group)
{
    if (!group)
        return;
    // Taken off the list first, so that a later `Clear` or `Resize` does not touch a discarded
    // group.
    std::erase(_minions, group);
    Discard(*group);
}

void MobileDebuggerGUI::Destroy(Ref<Agent> editor)
{
    if (!editor)
        return;
    Discard(*editor);
    if (const Ref<Minion> group = editor->GetMinion()) {
        group->Remove(editor);
        if (group->Agents().empty())
            Destroy(group);
    }
}

void MobileDebuggerGUI::RebuildContent()
{
    Layout::Rebuild(*_self);
    Layout::Rebuild(*_content);
}

void MobileDebuggerGUI::Resize(float size)
{
    // Going from 0.75 to 1 with a header size of 21, the titles grow from 15.75 to 21 and the
    // cells from 300 by 150 to 400 by 200.
    _settings->Size = size;
    for (const Ref<Minion>& group : _minions)
        group->ApplySettings(*_settings);
    _logs->Resize(_settings->ScaledHeaderFontSize());
}

void MobileDebuggerGUI::Focus(RectTransform& editor)
{
    if (Focusing())
        return;
    // Parent, index and width are noted before the lines below change them; `PutBackFloated` needs
    // all three. Setting the editor also makes `Focusing` true, so a second editor cannot float
    // and overwrite them.
    _floated = {editor, editor.Parent(), editor.SiblingIndex(), editor.Size().x};

    // On a screen of 1080 by 1920 this is (540, 480). The x value serves twice, as the middle of
    // the screen and as a width of half the screen. Dividing by the world scale turns pixels into
    // the editor's own units: at a scale of 2, 540 pixels are 270 units.
    const Vec2Int place(Screen::Width() / 2, Screen::Height() / 4);
    editor.SetParent(GetTransform());
    editor.SetSize(0, static_cast<float>(place.x) / editor.WorldScale().x);
    editor.SetPosition({place, 0});
    // Hiding also gives time its old scale back, so the game runs while the editor floats.
    Hide();
}

void MobileDebuggerGUI::UnFocus()
{
    if (Focusing())
        Show();
}

ColorPicker& MobileDebuggerGUI::GetColorPicker() const
{
    return *_colorPicker;
}

void MobileDebuggerGUI::OnStart()
{
    MobileDebugger::Subscribe(this);
    Discard(*this);
}

void MobileDebuggerGUI::SetUpOnce()
{
    // The flag is set and tested in one step, so later openings skip the setup and keep the tab
    // that was last open.
    if (std::exchange(_isSetUp, true))
        return;
    _logs->Initialize();
    _colorPicker->Initialize();
    OpenAgents();
}

void MobileDebuggerGUI::SetShown(bool shown)
{
    _shown = shown;
    _header->SetActive(shown);
    _background->SetActive(shown);
}

void MobileDebuggerGUI::SetCornerButton(std::string_view text, Color color)
{
    _closeButtonText->GetSceneObject().SetActive(true);
    _closeButtonText->SetText(text);
    _closeButtonImage->SetColor(color);
}

void MobileDebuggerGUI::FreezeTime()
{
    // Shown twice, it must not take its own zero for the scale to go back to.
    if (!_settings->FreezeTime || _previousTimeScale)
        return;
    _previousTimeScale = Time::Scale();
    Time::SetScale(0);
}

void MobileDebuggerGUI::ThawTime()
{
    // What counts is the saved scale, not the setting, so time resumes even if `FreezeTime` was
    // switched off meanwhile. A game running at 0.5 goes to 0 and back to 0.5. Taking the value
    // out makes a second call do nothing.
    if (const std::optional<float> scale = std::exchange(_previousTimeScale, {}))
        Time::SetScale(*scale);
}

void MobileDebuggerGUI::OpenTab(Tab tab)
{
    // Called for each tab in turn, so that exactly one panel is active and its button alone has
    // the front colour.
    const auto present = [&](Tab which, UIImage& button, SceneObject& panel) {
        button.SetColor(which == tab ? _settings->FrontColor : _settings->DarkColor);
        panel.SetActive(which == tab);
    };
    present(Tab::Agents, *_agentsButtonImage, *_agentsPanel);
    present(Tab::Logs, *_logsButtonImage, *_logsPanel);
    present(Tab::Infos, *_infosButtonImage, _infos->GetSceneObject());
    _sendButton->SetActive(tab == Tab::Logs);

    if (tab == Tab::Logs)
        _logs->Open();
    else
        _logs->Close();
    // The facts are read again at each opening of the tab, since some, such as the network state,
    // can change during play.
    if (tab == Tab::Infos)
        _infos->Refresh();
}

void MobileDebuggerGUI::PutBackFloated()
{
    // Emptying the record first means that a `Show` with nothing floating changes nothing here.
    const Floated floated = std::exchange(_floated, {});
    if (!floated.editor)
        return;
    // The parent comes before the index, because an index only has meaning among the children of
    // that parent.
    floated.editor->SetParent(floated.parent);
    floated.editor->SetSiblingIndex(floated.index);
    floated.editor->SetPosition(Vec3(0));
    floated.editor->SetSize(0, floated.width);
}

Routine MobileDebuggerGUI::Rebuild()
{
    co_await NextFrame{};
    // Fonts are set before the layout, since the size of a text depends on its font.
    for (const Ref<Text>& text : _content->GetComponentsInChildren<Text>())
        text->SetFont(_settings->BasicFont);
    RebuildContent();
}

} // namespace PlinkardTools::MobileDebugger

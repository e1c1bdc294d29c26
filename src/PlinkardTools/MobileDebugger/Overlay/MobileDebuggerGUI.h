#pragma once

#include "Engine/UI/Text/Text.h"
#include "Engine/UI/UIImage.h"
#include "PlinkardTools/MobileDebugger/Editors/AgentTemplates.h"
#include "PlinkardTools/MobileDebugger/Overlay/Settings.h"

namespace PlinkardTools::MobileDebugger {

class ColorPicker;
class Infos;
class Logs;
class Minion;

/// The in-game inspector: a corner button that opens three tabs, with the commands of the `MobileDebugger` registry,
/// the log and facts about the device.
///
/// Players never see it, because it removes itself when it starts. A disabled component does not start, and all else
/// works on one: docs/debugging.md says how to keep it.
class MobileDebuggerGUI final : public Component {
public:
    static void Describe(TypeBuilder<MobileDebuggerGUI>& type);

    /// Ignored while an editor floats.
    void Toggle();
    /// Builds the groups anew, all folded.
    void Show();
    void Hide();
    bool IsShown() const { return _shown; }

    void OpenAgents() { OpenTab(Tab::Agents); }
    void OpenLogs() { OpenTab(Tab::Logs); }
    void OpenInfos() { OpenTab(Tab::Infos); }

    /// Mails the stored log to the settings' receiver.
    void SendLogs();

    /// Replaces the groups with those of a fresh scan of the registry.
    void Refresh();
    void Clear();
    const std::vector<Ref<Minion>>& Minions() const { return _minions; }

    /// A loaded editor for that field, with no parent; empty when its type has none.
    Ref<Agent> CreateAgent(Component& component, const std::string& field, const MobileDebugger::Command& command);
    void Destroy(Ref<Minion> group);
    /// A group goes with its last editor.
    void Destroy(Ref<Agent> editor);

    /// In the next frame, gives the texts the settings' font and lays everything out.
    void CallRebuild() { StartRoutine(Rebuild()); }
    void RebuildContent();
    /// Sets the settings' `Size`, and applies it to what is built.
    void Resize(float size);

    /// Hides the overlay but for one editor, which floats over the running game until `UnFocus`.
    void Focus(RectTransform& editor);
    void UnFocus();
    bool Focusing() const { return static_cast<bool>(_floated.editor); }

    void ToggleHideButton() { _settings->HideButton = !_settings->HideButton; }
    void ToggleHideFPS() { _settings->HideFPS = !_settings->HideFPS; }

    Settings& GetSettings() const { return *_settings; }
    const AgentTemplates& Templates() const { return _templates; }
    ColorPicker& GetColorPicker() const;

private:
    enum class Tab { Agents, Logs, Infos };

    /// The floating editor, and where it came from.
    struct Floated {
        Ref<RectTransform> editor;
        Ref<Transform> parent;
        int index = 0;
        float width = 0;
    };

    void OnCreate() override { Hide(); }
    void OnStart() override;
    void OnDestroy() override { ThawTime(); }

    void SetUpOnce();
    void SetShown(bool shown);
    void SetCornerButton(std::string_view text, Color color);
    void FreezeTime();
    void ThawTime();
    void OpenTab(Tab tab);
    void PutBackFloated();
    Routine Rebuild();

    Ref<Settings> _settings;
    AgentTemplates _templates;
    Ref<Minion> _minionTemplate;

    Ref<RectTransform> _self;
    Ref<RectTransform> _content;
    Ref<SceneObject> _header;
    Ref<SceneObject> _background;
    Ref<SceneObject> _agentsPanel;
    Ref<SceneObject> _logsPanel;
    Ref<SceneObject> _sendButton;
    Ref<SceneObject> _fps;
    Ref<Logs> _logs;
    Ref<Infos> _infos;
    Ref<ColorPicker> _colorPicker;
    Ref<UIImage> _agentsButtonImage;
    Ref<UIImage> _logsButtonImage;
    Ref<UIImage> _infosButtonImage;
    Ref<UIImage> _closeButtonImage;
    Ref<Text> _closeButtonText;
    bool _sendWithScreenshot = false;

    bool _isSetUp = false;
    bool _shown = false;
    std::vector<Ref<Minion>> _minions;
    /// Only while it holds time still.
    std::optional<float> _previousTimeScale;
    Floated _floated;
};

} // namespace PlinkardTools::MobileDebugger

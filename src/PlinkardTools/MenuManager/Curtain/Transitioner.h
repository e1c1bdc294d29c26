#pragma once

#include "PlinkardTools/MenuManager/Curtain/CurtainLooks.h"

namespace PlinkardTools::Menus::Transitions {

/// The curtain that covers the screen, and stops touches, while scenes change. It survives scene loads, and has a
/// `UiFader` and a `UiSizeAnimator` under it, of which its mode chooses one.
class Transitioner final : public Component {
public:
    enum class EMode { ColorFade, SpriteMask };

    /// Scaled seconds from its start until it opens by itself.
    static constexpr float INIT_DELAY = 0.5f;
    /// In real seconds. Scenes change behind the curtain and touches are stopped while it moves, so a longer one looks
    /// to the player like a game that has hung.
    static constexpr Range Durations{0, 10};

    static void Describe(TypeBuilder<Transitioner>& type);

    /// The newest one.
    static Ref<Transitioner> Instance() { return _instance; }
    static bool Exists() { return static_cast<bool>(_instance); }

    /// Each cuts off the close or open under way, whose `onEnd` then never comes.
    void Close(Action onEnd = {});
    void Open(Action onEnd = {});

    void OnFieldsChanged() override { ApplySettings(); }

    /// These come after the caller's `onEnd`.
    Event<> OnClosed;
    Event<> OnOpened;

private:
    void OnCreate() override;
    void OnStart() override;
    Routine OpenAfterDelay();

    void ApplySettings();
    /// Activates the look of its mode, and deactivates the other.
    CurtainLook& ChooseLook();
    void SetCovering(bool covering);
    void Closed(const Action& onEnd);
    void Opened(const Action& onEnd);

    static inline Ref<Transitioner> _instance;

    EMode _mode = EMode::ColorFade;
    bool _startClosed = true;
    bool _autoOpenAtStart = true;
    /// This comes last, so it also hides a menu that the close's own callback has shown.
    bool _hideAllMenusOnClosed = true;
    Ref<Sprite> _sprite;
    Color _color = Color::Black;
    float _closeDuration = 0.5f;
    float _openDuration = 0.5f;
    Curve _closeCurve = Curve::Linear();
    Curve _openCurve = Curve::Linear();

    Ref<UiFader> _fader;
    Ref<UiSizeAnimator> _sizeAnimator;
    /// Once someone has closed or opened it, its own start must not cut that off and lose their callback.
    bool _hasBeenMoved = false;
};

} // namespace PlinkardTools::Menus::Transitions

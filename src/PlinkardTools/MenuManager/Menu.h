#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Reflection/EventList.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"

#include <string_view>

namespace PlinkardTools::Menus {

namespace Transitions {
class Transition;
}

class Menu;

enum class EMenuInstanceMode {
    Persistent, ///< never destroyed
    Transient,  ///< made whenever it is asked for, and destroyed when hidden
    Managed,    ///< made and destroyed through the manager's methods
};

/// The part of a menu that transitions animate. A reference left empty means the component on its own object.
class Body final : public Component {
public:
    static void Describe(TypeBuilder<Body>& type);

    RectTransform& GetRectTransform() const { return _rectTransform ? *_rectTransform : RectTransform::Of(*this); }
    CanvasGroup& GetCanvasGroup() const { return _canvasGroup ? *_canvasGroup : *GetComponent<CanvasGroup>(); }

private:
    Ref<RectTransform> _rectTransform;
    Ref<CanvasGroup> _canvasGroup;
};

/// Beside a menu, puts it under the manager's invisible mode.
class MenuVisibility final : public Component {
public:
    static void Describe(TypeBuilder<MenuVisibility>& type);

    Ref<Menu> GetMenu() const;

    bool InInvisibleList = false;
};

/// The base of every screen. The `MenuManager` makes it from a template; its object is inactive while it is hidden.
/// A subclass's `Describe` begins with `type.Base<Menu>()`. See docs/menus.md.
///
/// A show or a hide plays the transition that it is given, else the menu's own, else the manager's; with none it is
/// immediate. It cuts short the transition that is playing, whose end hooks and callback then never come.
class Menu : public Component {
public:
    enum class States { NotInit, Hidden, Hide, Shown, Show };

    struct Basics {
        static void Describe(TypeBuilder<Basics>& type);

        EMenuInstanceMode InstanceMode = EMenuInstanceMode::Persistent;
        Ref<Transitions::Transition> TransitionIn;
        Ref<Transitions::Transition> TransitionOut;
        bool ShowAtStart = false;
        Ref<Menus::Body> Body;
        /// What the invisible mode fades.
        Ref<CanvasGroup> OverrideCanvasGroup;
    };

    /// Each is invoked after the hook of its name.
    struct Events {
        static void Describe(TypeBuilder<Events>& type);

        EventList OnShowStart;
        EventList OnShowEnd;
        EventList OnHideStart;
        EventList OnHideEnd;
    };

    static constexpr int EveryTag = -1;

    static void Describe(TypeBuilder<Menu>& type);

    /// Its class's name, which the manager knows it by.
    const std::string& ID() const { return GetType().name; }

    States State() const { return _state; }
    bool IsDisplayed() const { return IsShownOrAlmost() || _state == States::Hide; }
    bool IsShownOrAlmost() const { return _state == States::Shown || _state == States::Show; }
    bool IsHiddenOrAlmost() const { return _state == States::Hidden || _state == States::Hide; }
    /// The later it last began to show, the greater.
    std::uint64_t ShowOrder() const { return _showOrder; }

    /// These two do nothing when it is shown or showing. `onHide` comes once, when it next starts to hide.
    void Show();
    void Show(Action onHide);
    /// `callback` comes when it is shown: at once if it is already, and never if it was already showing.
    void Show(Action callback, bool closeShownMenus, Ref<Transitions::Transition> transition = {});
    /// Runs the hooks whatever its state.
    void ShowImmediately(Action callback = {}, bool closeShownMenus = false);

    void Hide();
    /// `callback` comes when it is hidden: at once if it is already, and never if it was already hiding.
    void Hide(Action callback, Ref<Transitions::Transition> transition = {});
    /// Runs the hooks whatever its state.
    void HideImmediately(Action callback = {});

    /// For the manager, once it has registered the menu. An override calls this first.
    virtual void Initialize();

    /// Whether it takes touches.
    void SetActiveRaycasting(bool active);
    /// What the touches that pass it are meant for, such as "the level" for a HUD over one; empty for nothing. While it
    /// names something and the menu is in front, some part of the screen must let a touch through to it.
    virtual std::string_view TouchesPassTo() const { return {}; }

    bool InInvisibleList() const;
    bool InvisibleMode() const { return _invisibleMode; }
    void SetInvisibleMode(bool invisible);

    Canvas& GetCanvas() const { return *GetComponent<Canvas>(); }
    CanvasRenderMode RenderMode() const { return GetCanvas().RenderMode(); }

    /// A bit for each of the manager's tags that it carries.
    int Tags = 0;
    Basics basics;
    Events events;

protected:
    virtual void OnShowStart() {}
    virtual void OnShowEnd() {}
    virtual void OnHideStart() {}
    virtual void OnHideEnd() {}

    /// An override calls these first.
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Changes state, and puts the body at rest if that interrupts a transition.
    void Enter(States state);
    void BeginShow(States state);
    void EndShow(const Action& callback);
    void BeginHide();
    void EndHide(const Action& callback);
    void TakeOverlayCamera();

    States _state = States::NotInit;
    Ref<Transitions::Transition> _playing;
    Action _onHide;
    std::uint64_t _showOrder = 0;
    bool _invisibleMode = false;
};

} // namespace PlinkardTools::Menus

/*
 * Takes a menu through its states: a show or a hide enters the new state, runs the start hooks,
 * perhaps plays a transition, then runs the end hooks. `Enter` makes every change of `_state`, and
 * settles the body when `_playing` names a transition that is being cut short. The state changes
 * before the start hooks run, so a hook may show or hide the menu again, and the animated paths
 * check for that before they play anything. The manager lends default transitions and the overlay
 * camera, and destroys transient menus once they have hidden.
 */
#include "PlinkardTools/MenuManager/Menu.h"

#include "Engine/Engine.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/Events/GraphicRaycaster.h"
#include "PlinkardTools/MenuManager/MenuManager.h"
#include "PlinkardTools/MenuManager/ScreenSpaceCamera.h"
#include "PlinkardTools/MenuManager/Transitions/Transition.h"

namespace PlinkardTools::Menus {

using Transitions::Transition;

REGISTER_TYPE(Body);
REGISTER_TYPE(MenuVisibility);
REGISTER_TYPE(Menu);

void Body::Describe(TypeBuilder<Body>& type)
{
    // Each left empty means the component on the body's own object.
    type.Requires<CanvasGroup>();
    type.Field("rectTransform", &Body::_rectTransform).With(Optional{});
    type.Field("canvasGroup", &Body::_canvasGroup).With(Optional{});
}

void MenuVisibility::Describe(TypeBuilder<MenuVisibility>& type)
{
    type.Field("InInvisibleList", &MenuVisibility::InInvisibleList);
}

Ref<Menu> MenuVisibility::GetMenu() const
{
    return GetComponent<Menu>();
}

void Menu::Basics::Describe(TypeBuilder<Basics>& type)
{
    // A menu with no transition of its own plays the manager's, or none; one with no body is shown and hidden with
    // nothing to animate.
    type.Field("InstanceMode", &Basics::InstanceMode);
    type.Field("TransitionIn", &Basics::TransitionIn).With(Optional{});
    type.Field("TransitionOut", &Basics::TransitionOut).With(Optional{});
    type.Field("ShowAtStart", &Basics::ShowAtStart);
    type.Field("Body", &Basics::Body).With(Optional{});
    type.Field("OverrideCanvasGroup", &Basics::OverrideCanvasGroup).With(Optional{});
}

void Menu::Events::Describe(TypeBuilder<Events>& type)
{
    type.Field("OnShowStart", &Events::OnShowStart);
    type.Field("OnShowEnd", &Events::OnShowEnd);
    type.Field("OnHideStart", &Events::OnHideStart);
    type.Field("OnHideEnd", &Events::OnHideEnd);
}

void Menu::Describe(TypeBuilder<Menu>& type)
{
    type.Requires<Canvas>();
    type.Requires<CanvasScaler>();
    type.Requires<GraphicRaycaster>();
    // Any int is a set of tags; those that the manager does not have are not asked for.
    type.Field("Tags", &Menu::Tags).With(Ranges::Free);
    type.Field("basics", &Menu::basics);
    type.Field("events", &Menu::events);
    // The casts pick the overloads without arguments, since each name has several.
    type.Method("Show", static_cast<void (Menu::*)()>(&Menu::Show));
    type.Method("Hide", static_cast<void (Menu::*)()>(&Menu::Hide));
}

void Menu::Initialize()
{
    TakeOverlayCamera();
    if (basics.ShowAtStart) {
        ShowImmediately();
    } else {
        // No hide hooks run here, while `ShowAtStart` does run the show hooks.
        Enter(States::Hidden);
        GetSceneObject().SetActive(false);
    }
}

void Menu::Show()
{
    // The second argument selects the overload with a transition. A lone `{}` would select the
    // `onHide` one, which calls this again without end.
    Show({}, false);
}

void Menu::Show(Action onHide)
{
    if (IsShownOrAlmost())
        return;
    // Stored before the show, because a start hook may hide the menu at once and `BeginHide` must
    // then find it.
    _onHide = std::move(onHide);
    Show();
}

void Menu::Show(Action callback, bool closeShownMenus, Ref<Transition> transition)
{
    // A registered menu that is itself shown is hidden here too, so it goes on to show afresh
    // instead of returning below.
    if (closeShownMenus)
        MenuManager::Instance()->HideAllMenus();
    if (IsShownOrAlmost()) {
        if (_state == States::Shown && callback)
            callback();
        return;
    }

    if (!transition)
        transition = basics.TransitionIn ? basics.TransitionIn : MenuManager::Instance()->DefaultTransitionIn();
    if (!transition) {
        ShowImmediately(std::move(callback));
        return;
    }

    BeginShow(States::Show);
    // A hook may have hidden it again.
    if (_state != States::Show)
        return;
    _playing = transition;
    transition->Play(*this, Bind(this, [this, callback] {
        // Cleared before `Enter`, which would otherwise treat the finished transition as
        // interrupted and set the body again.
        _playing = {};
        Enter(States::Shown);
        EndShow(callback);
    }));
}

void Menu::ShowImmediately(Action callback, bool closeShownMenus)
{
    if (closeShownMenus)
        MenuManager::Instance()->HideAllMenusImmediately();
    BeginShow(States::Shown);
    EndShow(callback);
}

void Menu::Hide()
{
    Hide({});
}

void Menu::Hide(Action callback, Ref<Transition> transition)
{
    if (IsHiddenOrAlmost()) {
        if (_state == States::Hidden && callback)
            callback();
        return;
    }

    if (!transition)
        transition = basics.TransitionOut ? basics.TransitionOut : MenuManager::Instance()->DefaultTransitionOut();
    if (!transition) {
        HideImmediately(std::move(callback));
        return;
    }

    Enter(States::Hide);
    BeginHide();
    // A hook may have shown it again.
    if (_state != States::Hide)
        return;
    _playing = transition;
    transition->Play(*this, Bind(this, [this, callback] {
        // `_playing` is still set, unlike at the end of a show, so `Enter` puts the body back
        // where the out-transition began. Without that, a later immediate show would reveal it as
        // the transition left it.
        Enter(States::Hidden);
        GetSceneObject().SetActive(false);
        EndHide(callback);
    }));
}

void Menu::HideImmediately(Action callback)
{
    Enter(States::Hidden);
    // Here the object is inactive before the start hooks run, whereas an animated hide runs them
    // while it is still active.
    GetSceneObject().SetActive(false);
    BeginHide();
    EndHide(callback);
}

void Menu::Enter(States state)
{
    // The body is at rest where an in-transition ends, and where an out-transition starts.
    if (const Ref<Transition> playing = std::exchange(_playing, {})) {
        // `_state` still holds the old state. A hide that interrupts a show finds `Show` and jumps
        // to that transition's end; a show that interrupts a hide finds `Hide` and returns to its
        // start.
        if (_state == States::Show)
            playing->SetToTo(*this);
        else
            playing->SetToFrom(*this);
    }
    _state = state;
}

void Menu::BeginShow(States state)
{
    static std::uint64_t shows = 0;
    // The counter is shared by all menus, and 0 means never shown.
    _showOrder = ++shows;
    Enter(state);
    GetSceneObject().SetActive(true);
    OnShowStart();
    events.OnShowStart.Invoke();
}

void Menu::EndShow(const Action& callback)
{
    if (callback)
        callback();
    OnShowEnd();
    events.OnShowEnd.Invoke();
}

void Menu::BeginHide()
{
    // Emptied before the call, so that it comes once, and a new `onHide` set during the call is
    // kept.
    if (const Action onHide = std::exchange(_onHide, {}))
        onHide();
    OnHideStart();
    events.OnHideStart.Invoke();
}

void Menu::EndHide(const Action& callback)
{
    OnHideEnd();
    events.OnHideEnd.Invoke();
    if (callback)
        callback();
    // Comes last, after the hooks and the callback, because it destroys this menu.
    if (basics.InstanceMode == EMenuInstanceMode::Transient)
        MenuManager::Instance()->UnloadMenu(this);
}

void Menu::SetActiveRaycasting(bool active)
{
    GetComponent<GraphicRaycaster>()->SetEnabled(active);
}

bool Menu::InInvisibleList() const
{
    const Ref<MenuVisibility> visibility = GetComponent<MenuVisibility>();
    return visibility && visibility->InInvisibleList;
}

void Menu::SetInvisibleMode(bool invisible)
{
    _invisibleMode = invisible;
    if (basics.OverrideCanvasGroup)
        basics.OverrideCanvasGroup->SetAlpha(invisible ? 0 : 1);
}

void Menu::OnEnable()
{
    TakeOverlayCamera();
    MenuManager::Instance()->MenuWasEnabled(*this);
}

void Menu::OnDisable()
{
    // The manager may go first when both are torn down.
    if (MenuManager::Exists())
        MenuManager::Instance()->MenuWasDisabled(*this);
}

void Menu::TakeOverlayCamera()
{
    if (GetCanvas().GetCamera())
        return;
    if (const Ref<ScreenSpaceCamera> overlay = MenuManager::Instance()->StackedScreenSpaceCamera())
        GetCanvas().SetCamera(overlay->GetCamera());
}

} // namespace PlinkardTools::Menus

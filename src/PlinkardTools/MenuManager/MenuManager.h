#pragma once

#include "PlinkardTools/Core/DesignPatterns/Singleton.h"
#include "PlinkardTools/MenuManager/Menu.h"
#include "PlinkardTools/MenuManager/ReachWatch.h"

#include <map>

class Camera;

namespace PlinkardTools::Menus {

class ScreenSpaceCamera;

/// Makes each menu from its template when it is first asked for, keeps one of each id as its child, and runs their
/// transitions. It also owns the overlay camera and the feedback canvas. What it cannot find, it logs.
class MenuManager final : public Core::DesignPatterns::Singleton<MenuManager> {
public:
    using EMenuInstanceMode = PlinkardTools::Menus::EMenuInstanceMode;
    /// In the order they were registered.
    using MenuList = std::vector<Ref<Menu>>;

    static constexpr std::string_view UI_FEEDBACK_NAME = "UiFeedback";
    static inline const std::vector<std::string> DefaultMenusTags{"Default"};

    static void Describe(TypeBuilder<MenuManager>& type);

    static bool Exists() { return static_cast<bool>(_instance); }

    template <class T>
    static const std::string& GetMenuID()
    {
        return TypeOf<T>().name;
    }

    /// The registered menu of that class, else a new one.
    template <class T>
    Ref<T> CreateManagedMenu()
    {
        return CreateManagedMenu(GetMenuID<T>()).template As<T>();
    }

    /// The same, but a registered menu of a subclass will do.
    template <class T>
    Ref<T> GetMenu()
    {
        for (const Ref<Menu> menu : MenusAsList()) {
            if (const Ref<T> found = menu.As<T>())
                return found;
        }
        return CreateManagedMenu<T>();
    }

    /// A new menu. It is an error, and gives none, if one is registered.
    template <class T>
    Ref<T> LoadMenu()
    {
        return LoadNewMenu(GetMenuID<T>()).template As<T>();
    }

    /// The registered menu of that id, else a new one.
    Ref<Menu> GetMenu(std::string_view id);
    Ref<Menu> LoadMenu(std::string_view id) { return GetMenu(id); }

    Ref<SceneObject> GetMenuPrefab(std::string_view id) const;
    void RegisterNewMenuPrefab(Ref<SceneObject> prefab);
    void LogMenuPrefabs(bool addRegistered = false) const;

    /// Also initialises it. A second menu of one id is an error, and is not registered.
    void RegisterMenu(Ref<Menu> menu);

    /// Destroys a registered menu, with no hide.
    void UnloadMenu(Ref<Menu> menu);
    void UnloadAllManagedMenus();

    template <class T>
    void UnloadMenu()
    {
        UnloadMenu(Find(GetMenuID<T>()));
    }

    /// A persistent menu is only hidden.
    template <class T>
    void HideThenUnload()
    {
        HideThenUnload(GetMenuID<T>());
    }

    /// These leave alone the menus that are already hiding. `callback` comes when the last has hidden.
    void HideAllMenus(Action callback = {});
    void HideAllMenusImmediately();

    std::map<std::string, Ref<Menu>> Menus() const;
    MenuList MenusAsList() const;
    MenuList DisplayedMenus() const { return Where(&Menu::IsDisplayed); }
    MenuList ShownOrAlmostMenus() const { return Where(&Menu::IsShownOrAlmost); }
    MenuList HiddenOrAlmostMenus() const { return Where(&Menu::IsHiddenOrAlmost); }
    MenuList InInvisibleModeMenus() const { return Where(&Menu::InInvisibleList); }

    const std::vector<std::string>& MenusTags() const;
    MenuList MenusWithTag(const std::string& tag) const;
    /// Those with any of them.
    MenuList MenusWithTag(const std::vector<std::string>& tags) const;

    /// Whether menus take touches, those shown later included.
    void SetActiveInput(bool active);
    bool InputBlockerActive() const { return _inputBlockerActive; }
    void SetActiveMenuInputs(Menu& menu, bool active) { menu.SetActiveRaycasting(active); }

    bool InvisibleMode() const { return _invisibleMode; }
    void SetInvisibleMode(bool invisible);

    /// In a sequence, each menu shows when the one before it starts to hide.
    void PlayMenusSequence();
    void ClearMenusSequence() { _sequence.clear(); }
    void AddInSequence(Ref<Menu> menu) { _sequence.push_back(menu); }

    template <class T>
    void AddInSequence()
    {
        AddRegisteredInSequence(GetMenuID<T>());
    }

    Ref<Transitions::Transition> DefaultTransitionIn() const { return _defaultTransitionIn; }
    Ref<Transitions::Transition> DefaultTransitionOut() const { return _defaultTransitionOut; }

    /// A menu has one transition at a time. It runs here, so it goes on while the menu is inactive.
    void PlayTransition(Menu& menu, Routine routine);
    void StopTransition(const Menu& menu);
    bool IsTransitioning(const Menu& menu) const;

    /// For `Menu` to call.
    void MenuWasEnabled(Menu& menu);
    void MenuWasDisabled(Menu& menu) { OnMenuDisabled.Raise(menu); }

    /// The overlay camera, made and stacked on the scene's if need be. Empty unless `UseScreenSpaceCamera` is on.
    Ref<ScreenSpaceCamera> StackedScreenSpaceCamera();
    Ref<ScreenSpaceCamera> GetScreenSpaceCamera();
    Ref<ScreenSpaceCamera> CreateScreenSpaceCamera();
    /// On the main camera or, without one, on each base camera with a `MainCameraTag`.
    void TryPutScreenSpaceCameraInStack();
    bool ScreenSpaceIsActive() const { return true; }

    /// Whether there is an overlay camera and a feedback canvas.
    bool UseScreenSpaceCamera = false;

    Event<Menu&> OnMenuEnabled;
    Event<Menu&> OnMenuDisabled;

private:
    struct RunningTransition {
        Ref<Menu> menu;
        RoutineHandle routine;
    };

    void OnCreate() override;
    void OnUpdate() override { _reachWatch.Update(*this); }
    void Check() const;
    void ReportDuplicatePrefabs() const;
    void AdoptChildMenus();
    void CreateUiFeedback();
    void EnableScreenSpaceCamera();

    Ref<Menu> Find(std::string_view id) const;
    MenuList Where(const std::function<bool(const Menu&)>& test) const;
    bool IsKnownTag(const std::string& tag) const { return std::ranges::count(_menusTags, tag) > 0; }
    bool HasAnyTag(const Menu& menu, const std::vector<std::string>& tags) const;

    Ref<Menu> CreateManagedMenu(std::string_view id);
    Ref<Menu> LoadNewMenu(std::string_view id);
    Ref<Menu> InstantiateMenu(Ref<SceneObject> prefab);
    /// False, with an error, when a menu is registered under it.
    bool CheckIdIsFree(std::string_view id) const;
    void HideThenUnload(std::string_view id);
    void AddRegisteredInSequence(std::string_view id);

    /// When off, it goes with the scene that was active when it was created.
    bool _persistent = true;
    std::vector<Ref<SceneObject>> _menusPrefabs;
    std::vector<std::string> _menusTags;
    Ref<Transitions::Transition> _defaultTransitionIn;
    Ref<Transitions::Transition> _defaultTransitionOut;
    Ref<SceneObject> _screenSpaceCameraPrefab;
    Ref<SceneObject> _uiFeedbackPrefab;

    std::vector<Ref<SceneObject>> _registeredMenusPrefabs;
    MenuList _menus;
    MenuList _sequence;
    std::vector<RunningTransition> _transitioners;
    Ref<Camera> _screenSpaceCameraStackedIn;
    ReachWatch _reachWatch;
    bool _inputBlockerActive = false;
    bool _invisibleMode = false;
};

} // namespace PlinkardTools::Menus

/*
 * Keeps the registered menus and makes others from their templates on request. A request looks for
 * a registered menu by id, then for a template, whose copy becomes a child, is registered and is
 * then initialised, which may show it at once. Operations on groups of menus work on lists copied
 * from `_menus`, since hiding or unloading can change it on the way. Menus call back when they are
 * enabled, and when a transient one has hidden and must be destroyed. Transition routines are kept
 * here by menu, so that starting one can stop the one before it.
 */
#include "PlinkardTools/MenuManager/MenuManager.h"

#include "Engine/Engine.h"
#include "Engine/Scene/Scenes.h"
#include "PlinkardTools/MenuManager/Authoring/MenuTags.h"
#include "PlinkardTools/MenuManager/Transitions/Transition.h"
#include "PlinkardTools/MenuManager/Utils/MasksUtility.h"

#include <fmt/format.h>

#include <unordered_set>

namespace PlinkardTools::Menus {

namespace {

/// Empty for a template that is missing or is no menu.
std::string_view IdOf(Ref<SceneObject> prefab)
{
    const Ref<Menu> menu = prefab ? prefab->GetComponent<Menu>() : Ref<Menu>();
    return menu ? std::string_view(menu->ID()) : std::string_view();
}

void LogNames(std::string text, const std::vector<Ref<SceneObject>>& prefabs)
{
    for (const Ref<SceneObject> prefab : prefabs) {
        if (prefab)
            text += " " + prefab->Name() + ",";
    }
    // Drops the comma after the last name: for A and B the text ends in " A, B," before this. The
    // text must not be empty.
    text.pop_back();
    Log::Info("{}", text);
}

} // namespace

REGISTER_TYPE(MenuManager);

void MenuManager::Describe(TypeBuilder<MenuManager>& type)
{
    type.Base<Singleton>();
    type.Field("_persistent", &MenuManager::_persistent);
    // A menu that no template makes is logged and given as none; a manager with no tags has the default one.
    type.Field("_menusPrefabs", &MenuManager::_menusPrefabs).With(Optional{});
    type.Field("_menusTags", &MenuManager::_menusTags).With(Optional{});
    // With none, a menu that has none of its own is shown and hidden at once.
    type.Field("_defaultTransitionIn", &MenuManager::_defaultTransitionIn).With(Optional{});
    type.Field("_defaultTransitionOut", &MenuManager::_defaultTransitionOut).With(Optional{});
    type.Field("UseScreenSpaceCamera", &MenuManager::UseScreenSpaceCamera);
    // These two are made only with the overlay camera.
    type.Field("_screenSpaceCameraPrefab", &MenuManager::_screenSpaceCameraPrefab).With(Optional{});
    type.Field("_uiFeedbackPrefab", &MenuManager::_uiFeedbackPrefab).With(Optional{});
    type.Check(&MenuManager::Check);
}

void MenuManager::Check() const
{
    // Or every menu of that id would be asked for in vain, and the screens that need it would never come.
    for (std::size_t i = 0; i < _menusPrefabs.size(); ++i) {
        if (IdOf(_menusPrefabs[i]).empty())
            throw std::invalid_argument(fmt::format("_menusPrefabs[{}] has no Menu on its root", i));
    }
    if (!UseScreenSpaceCamera)
        return;
    if (!_screenSpaceCameraPrefab)
        throw Limits::FieldFault("_screenSpaceCameraPrefab", "must be set when UseScreenSpaceCamera is on");
    if (!_uiFeedbackPrefab)
        throw Limits::FieldFault("_uiFeedbackPrefab", "must be set when UseScreenSpaceCamera is on");
}

void MenuManager::OnCreate()
{
    Singleton::OnCreate();
    // A second manager is on its way out, and must not replace the first one's feedback canvas as it goes.
    if (_instance != this)
        return;

    ReportDuplicatePrefabs();
    AdoptChildMenus();
    if (UseScreenSpaceCamera)
        CreateUiFeedback();
    if (!_persistent)
        Scenes::Active().Adopt(GetSceneObject());
    LogMenuPrefabs();
}

void MenuManager::ReportDuplicatePrefabs() const
{
    std::unordered_set<std::string_view> ids;
    for (const Ref<SceneObject>& prefab : _menusPrefabs) {
        const std::string_view id = IdOf(prefab);
        if (!id.empty() && !ids.insert(id).second)
            Log::Error("More than one menu template has the id {}; the first is used", id);
    }
}

void MenuManager::AdoptChildMenus()
{
    for (const Ref<Menu> menu : GetComponentsInChildren<Menu>(Inactive::Include)) {
        // Only persistent menus may wait in the hierarchy as children. The other modes are made
        // from templates when asked for, so their copies here are removed.
        if (menu->basics.InstanceMode == EMenuInstanceMode::Persistent)
            RegisterMenu(menu);
        else
            Destroy(menu->GetSceneObject());
    }
}

Ref<SceneObject> MenuManager::GetMenuPrefab(std::string_view id) const
{
    for (const auto* prefabs : {&_menusPrefabs, &_registeredMenusPrefabs}) {
        // The manager's own list is searched before the templates registered later, and the first
        // match wins. An empty id is refused because `IdOf` gives an empty one for a template that
        // is missing or has no menu, and the two would match.
        if (const auto found = std::ranges::find(*prefabs, id, IdOf); !id.empty() && found != prefabs->end())
            return *found;
    }
    return {};
}

void MenuManager::RegisterNewMenuPrefab(Ref<SceneObject> prefab)
{
    // Compares the templates themselves, not their ids. Another template with an id already in use
    // is accepted, but `GetMenuPrefab` goes on finding the earlier one.
    if (std::ranges::count(_menusPrefabs, prefab) + std::ranges::count(_registeredMenusPrefabs, prefab) > 0) {
        Log::Info("New menu prefab {} is already registered!", prefab->Name());
        return;
    }
    _registeredMenusPrefabs.push_back(prefab);
    Log::Info("New menu prefab {} registered successfully!", prefab->Name());
}

void MenuManager::LogMenuPrefabs(bool addRegistered) const
{
    LogNames("MenuManager uses menus :", _menusPrefabs);
    if (addRegistered && _registeredMenusPrefabs.empty())
        Log::Info("Registered Menu prefabs : None");
    else if (addRegistered)
        LogNames("Registered Menu prefabs :", _registeredMenusPrefabs);
}

Ref<Menu> MenuManager::CreateManagedMenu(std::string_view id)
{
    if (const Ref<Menu> menu = Find(id)) {
        if (menu->basics.InstanceMode != EMenuInstanceMode::Persistent)
            Log::Info("Did not create {} as it was already instantiated!", id);
        return menu;
    }
    if (const Ref<SceneObject> prefab = GetMenuPrefab(id))
        return InstantiateMenu(prefab);
    Log::Error("Unable to find prefab for menu {}!", id);
    return {};
}

Ref<Menu> MenuManager::GetMenu(std::string_view id)
{
    const Ref<Menu> menu = Find(id);
    return menu ? menu : LoadNewMenu(id);
}

Ref<Menu> MenuManager::LoadNewMenu(std::string_view id)
{
    const Ref<SceneObject> prefab = GetMenuPrefab(id);
    if (!prefab) {
        Log::Error("Unable to find prefab to instantiate {}!", id);
        return {};
    }
    // Checked before anything is made, or `RegisterMenu` would turn down the new copy and leave it
    // as an unregistered child.
    return CheckIdIsFree(id) ? InstantiateMenu(prefab) : Ref<Menu>();
}

Ref<Menu> MenuManager::InstantiateMenu(Ref<SceneObject> prefab)
{
    // The template must have a `Menu` on its root, which holds for what `GetMenuPrefab` finds, as
    // it matches by the menu's id.
    const Ref<Menu> menu = ::Instantiate(prefab, GetTransform())->GetComponent<Menu>();
    menu->GetSceneObject().SetName(menu->ID());
    RegisterMenu(menu);
    return menu;
}

bool MenuManager::CheckIdIsFree(std::string_view id) const
{
    if (!Find(id))
        return true;
    Log::Error("A menu with the id {} is already registered", id);
    return false;
}

void MenuManager::RegisterMenu(Ref<Menu> menu)
{
    if (!CheckIdIsFree(menu->ID()))
        return;
    // Listed before `Initialize`, which may show the menu and run its hooks: they can then find it
    // by id, and `UnloadMenu` acts only on listed menus.
    _menus.push_back(menu);
    // A canvas on the screen places itself.
    if (menu->RenderMode() == CanvasRenderMode::WorldSpace)
        RectTransform::Of(*menu).SetAnchoredPosition(Vec2(0));
    menu->Initialize();
}

void MenuManager::UnloadMenu(Ref<Menu> menu)
{
    // A menu that is not registered is left alone. Erasing it first also makes a second call for
    // the same menu return here.
    if (!menu || std::erase(_menus, menu) == 0)
        return;
    StopTransition(*menu);
    Destroy(menu->GetSceneObject());
}

void MenuManager::UnloadAllManagedMenus()
{
    // Walks a copy, because `UnloadMenu` erases from `_menus`.
    for (const Ref<Menu> menu : MenusAsList()) {
        if (menu->basics.InstanceMode == EMenuInstanceMode::Managed)
            UnloadMenu(menu);
    }
}

void MenuManager::HideThenUnload(std::string_view id)
{
    const Ref<Menu> menu = Find(id);
    if (!menu) {
        Log::Info("Unable to find menu with type {}!", id);
    } else if (menu->basics.InstanceMode == EMenuInstanceMode::Managed) {
        menu->Hide(Bind(this, [this, menu] { UnloadMenu(menu); }));
    } else {
        // A transient menu needs no callback, since it asks to be unloaded itself at the end of
        // its hide.
        menu->Hide();
        if (menu->basics.InstanceMode == EMenuInstanceMode::Persistent)
            Log::Info("Unable to unload {} as it is in persistent mode!", id);
    }
}

void MenuManager::HideAllMenus(Action callback)
{
    const MenuList shown = ShownOrAlmostMenus();
    if (shown.empty() && callback)
        callback();

    // All the hides share one count, fixed before the first starts, so menus that hide at once
    // cannot bring the callback early. With three menus it goes 3, 2, 1, 0, and the callback comes
    // at 0. If one is shown again before it has hidden, its part never comes, and neither does the
    // callback.
    const Action onOneHidden = [left = std::make_shared<std::size_t>(shown.size()), callback] {
        if (--*left == 0 && callback)
            callback();
    };
    for (const Ref<Menu> menu : shown)
        menu->Hide(onOneHidden);
}

void MenuManager::HideAllMenusImmediately()
{
    for (const Ref<Menu> menu : ShownOrAlmostMenus())
        menu->HideImmediately();
}

Ref<Menu> MenuManager::Find(std::string_view id) const
{
    const auto found = std::ranges::find_if(_menus, [id](Ref<Menu> menu) { return menu && menu->ID() == id; });
    return found == _menus.end() ? Ref<Menu>() : *found;
}

MenuManager::MenuList MenuManager::Where(const std::function<bool(const Menu&)>& test) const
{
    MenuList menus;
    // Skips empty references, so the tests can take a menu by reference, and keeps the order of
    // registration.
    std::ranges::copy_if(_menus, std::back_inserter(menus), [&](Ref<Menu> menu) { return menu && test(*menu); });
    return menus;
}

MenuManager::MenuList MenuManager::MenusAsList() const
{
    return Where([](const Menu&) { return true; });
}

std::map<std::string, Ref<Menu>> MenuManager::Menus() const
{
    std::map<std::string, Ref<Menu>> menus;
    for (const Ref<Menu> menu : MenusAsList())
        menus.emplace(menu->ID(), menu);
    return menus;
}

const std::vector<std::string>& MenuManager::MenusTags() const
{
    if (MenuTags::Exists())
        return MenuTags::Instance()->Tags;
    return _menusTags.empty() ? DefaultMenusTags : _menusTags;
}

MenuManager::MenuList MenuManager::MenusWithTag(const std::string& tag) const
{
    if (!IsKnownTag(tag)) {
        Log::Error("Unable to find {} tag!", tag);
        return {};
    }
    return MenusWithTag(std::vector{tag});
}

MenuManager::MenuList MenuManager::MenusWithTag(const std::vector<std::string>& tags) const
{
    // Unknown tags are overlooked as long as one is known. An empty list has no known tag, so it
    // ends here with the error too.
    if (std::ranges::none_of(tags, [this](const std::string& tag) { return IsKnownTag(tag); })) {
        Log::Error("Unable to find {} tags!", fmt::join(tags, ", "));
        return {};
    }
    return Where([&](const Menu& menu) { return HasAnyTag(menu, tags); });
}

bool MenuManager::HasAnyTag(const Menu& menu, const std::vector<std::string>& tags) const
{
    // Positions count from 1, so position 1 reads `_menusTags[0]`. With two tags, position 3 is
    // passed over instead of reading beyond the end.
    const auto isWanted = [&](int position) {
        return position <= std::ssize(_menusTags) && std::ranges::count(tags, _menusTags[position - 1]) > 0;
    };
    return menu.Tags == Menu::EveryTag || std::ranges::any_of(MasksUtility::MaskIndexes(menu.Tags), isWanted);
}

void MenuManager::SetActiveInput(bool active)
{
    // The flag is the opposite of `active`. The first `SetActiveInput(false)` turns it from false
    // to true and goes on; a second finds it true already and returns.
    if (std::exchange(_inputBlockerActive, !active) == !active)
        return;
    for (const Ref<Menu> menu : ShownOrAlmostMenus())
        menu->SetActiveRaycasting(active);
}

void MenuManager::SetInvisibleMode(bool invisible)
{
    if (std::exchange(_invisibleMode, invisible) == invisible)
        return;
    for (const Ref<Menu> menu : InInvisibleModeMenus())
        menu->SetInvisibleMode(invisible);
}

void MenuManager::AddRegisteredInSequence(std::string_view id)
{
    if (const Ref<Menu> menu = Find(id))
        AddInSequence(menu);
    else
        Log::Info("Unable to find menu named {}!", id);
}

void MenuManager::PlayMenusSequence()
{
    std::erase_if(_sequence, [](Ref<Menu> menu) { return !menu; });
    if (_sequence.empty())
        return;
    // Taken off first, since a menu may hide as soon as it shows.
    const Ref<Menu> next = _sequence.front();
    _sequence.erase(_sequence.begin());
    // The callback comes when `next` starts to hide, and plays the rest. For A, B and C, A and B
    // each bring on the one after, and C is shown without a callback, so menus added after C was
    // taken wait for another call.
    if (_sequence.empty())
        next->Show();
    else
        next->Show(Bind(this, &MenuManager::PlayMenusSequence));
}

void MenuManager::PlayTransition(Menu& menu, Routine routine)
{
    // Must come before the new routine is listed, since it stops whatever is listed for this menu.
    StopTransition(menu);
    if (const RoutineHandle running = StartRoutine(std::move(routine)))
        _transitioners.push_back({menu, running});
}

void MenuManager::StopTransition(const Menu& menu)
{
    for (const RunningTransition& transition : _transitioners) {
        if (transition.menu == &menu)
            transition.routine.Stop();
    }
    // Sweeps out every entry whose routine is over, whichever menu it belongs to. Routines that
    // end by themselves are not removed anywhere else, so this keeps the list from growing.
    std::erase_if(_transitioners, [](const RunningTransition& transition) { return !transition.routine; });
}

bool MenuManager::IsTransitioning(const Menu& menu) const
{
    // Finding the menu is not enough, because an ended routine stays listed until the next sweep.
    return std::ranges::any_of(_transitioners, [&](const RunningTransition& transition) {
        return transition.menu == &menu && transition.routine;
    });
}

void MenuManager::MenuWasEnabled(Menu& menu)
{
    if (menu.RenderMode() == CanvasRenderMode::ScreenSpaceCamera)
        EnableScreenSpaceCamera();
    // `SetActiveInput` reaches only the menus shown at that time, so one enabled later takes up
    // the present setting here, before listeners hear of it.
    menu.SetActiveRaycasting(!_inputBlockerActive);
    OnMenuEnabled.Raise(menu);
}

} // namespace PlinkardTools::Menus

/*
 * Gets a session through the menus by finding buttons and tapping them. TryWorkMenus asks
 * TryFindWayOn, which goes through WaysOn in order and then falls back to a random upgrade card.
 * TryReach decides whether a button can be pressed at all. If nothing can be pressed and the hub
 * rests on a locked level, it swipes instead.
 */
#include "MenuWork.h"

#include "Engine/Core/System/Screen.h"
#include "Engine/Reflection/Type.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Events/GraphicRaycaster.h"
#include "Engine/UI/Graphic.h"
#include "PlinkardTools/MenuManager/MenuManager.h"
#include "Session.h"
#include "_Game/Hud/Effects/EffectView.h"
#include "_Game/Levels/Data/LevelData.h"
#include "_Game/Menus/HubMenu.h"

using PlinkardTools::Menus::Menu;
using PlinkardTools::Menus::MenuManager;

namespace {

constexpr float ReadingSeconds = 0.9f;
constexpr float SwipeSeconds = 0.15f;

/// A menu, and the field that holds its button for going on.
struct WayOn {
    std::string_view menu;
    std::string_view field;
};

/// Those in front come first.
constexpr WayOn WaysOn[] = {
    {"RankUpMenu", "_simpleButton"}, {"PauseMenu", "_continueButton"}, {"EndMenu", "_collectBtn"},
    {"EndMenu", "_replayButton"},    {"HubMenu", "_startButton"},
};

Ref<Menu> ShownMenu(std::string_view id)
{
    for (const Ref<Menu> menu : MenuManager::Instance()->ShownOrAlmostMenus()) {
        if (menu->ID() == id)
            return menu;
    }
    return {};
}

Ref<Component> ComponentInField(Menu& menu, std::string_view field)
{
    // The field holds an owner's id, not a pointer, so the object is looked up each time. An
    // unknown name or a field of another kind throws, so a renamed field does not pass unnoticed.
    const ValuePlace place = FindValue(menu, field);
    if (!place || place.type->kind != Type::Kind::Reference)
        throw std::logic_error(fmt::format("{} has no reference named {}", menu.ID(), field));
    return dynamic_cast<Component*>(Owner::Find(*static_cast<OwnerId*>(place.address)));
}

std::optional<Vec2> TryFindCard(RandomGenerator& dice)
{
    std::vector<Vec2> cards;
    if (const Ref<Menu> menu = ShownMenu("EffectChoiceMenu")) {
        for (const Ref<EffectView> card : menu->GetComponentsInChildren<EffectView>()) {
            if (const auto point = TryReach(*card))
                cards.push_back(*point);
        }
    }
    if (cards.empty())
        return std::nullopt;
    // Relies on Range leaving out its upper bound: for three cards the index is 0, 1 or 2.
    return cards[dice.Range(0, static_cast<int>(cards.size()))];
}

std::optional<Vec2> TryFindWayOn(RandomGenerator& dice)
{
    for (const WayOn& way : WaysOn) {
        if (const Ref<Menu> menu = ShownMenu(way.menu)) {
            if (const auto point = TryReach(*ComponentInField(*menu, way.field)))
                return point;
        }
    }
    return TryFindCard(dice);
}

bool RestsOnOpenLevel(const Menus::HubMenu& hub)
{
    // Having no selected level counts as not open, so the caller swipes on.
    return hub.SelectedLevelData() && hub.SelectedLevelData()->Unlocked();
}

} // namespace

std::optional<Vec2> TryReach(const Component& control)
{
    const Ref<Button> button = control.GetComponentInChildren<Button>();
    if (!button || !button->AcceptsInput())
        return std::nullopt;

    const RectTransform& rect = button->GetRectTransform();
    const Vec2 point = rect.LocalToScreen(rect.GetRect().Center());
    // The graphic hit may be a label inside the button, so its parent button is compared. If
    // something else covers the centre, the control counts as out of reach.
    const Ref<Graphic> touched = GraphicRaycaster::Raycast(point);
    return touched && touched->GetComponentInParent<Button>() == button ? std::optional(point) : std::nullopt;
}

bool TryWorkMenus(Session& session)
{
    if (!MenuManager::Exists())
        return false;

    if (TryFindWayOn(session.Dice())) {
        session.Wait(ReadingSeconds);
        // Searched again because the menu may have changed during the wait, and a random card is
        // drawn afresh. The result is true even without a tap, since time has passed.
        if (const auto point = TryFindWayOn(session.Dice()))
            session.Tap(*point);
        return true;
    }
    if (const auto hub = ShownMenu("HubMenu").As<Menus::HubMenu>(); hub && !RestsOnOpenLevel(*hub)) {
        session.Swipe(Screen::Size() * Vec2(0.2f, 0.5f), Screen::Size() * Vec2(0.8f, 0.5f), SwipeSeconds);
        session.Wait(ReadingSeconds);
        return true;
    }
    return false;
}

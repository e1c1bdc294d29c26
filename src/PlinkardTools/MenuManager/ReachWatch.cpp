#include "PlinkardTools/MenuManager/ReachWatch.h"

#include "Engine/Core/System/Application.h"
#include "Engine/Core/System/Screen.h"
#include "Engine/Engine.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Events/GraphicRaycaster.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectMask.h"
#include "PlinkardTools/MenuManager/MenuManager.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <optional>
#include <variant>

namespace PlinkardTools::Menus {

namespace {

/// A side of fewer pixels than this no finger can find.
constexpr float SmallestSide = 1;
/// A window made smaller than this, as a player may drag one on the desktop, shrinks every button with it, and is
/// no sign of a fault in the content.
constexpr float SmallestScreenSide = 64;
/// A button many screens across is no longer where it seems: its middle, and so a touch, lands at random.
constexpr float WidestScreens = 10;

enum class Reach { Within, Awaited, Beyond };

struct Finding {
    Reach reach = Reach::Within;
    /// For one beyond reach: why.
    std::string why;
};

Finding Beyond(std::string why)
{
    return {Reach::Beyond, std::move(why)};
}

/// The last shown of the menus that are shown or showing.
Ref<Menu> FrontMenu(const MenuManager& manager)
{
    Ref<Menu> front;
    for (const Ref<Menu> menu : manager.ShownOrAlmostMenus()) {
        if (!front || menu->ShowOrder() > front->ShowOrder())
            front = menu;
    }
    return front;
}

bool HasSettled(const MenuManager& manager, const Menu& menu)
{
    const Ref<GraphicRaycaster> raycaster = menu.GetComponent<GraphicRaycaster>();
    return menu.State() == Menu::States::Shown && !manager.IsTransitioning(menu) && raycaster &&
           raycaster->IsEnabled() && !manager.InputBlockerActive() && !menu.InvisibleMode();
}

/// Where the button lies on the screen, as the box around its four corners; nothing if a corner is at no place.
std::optional<Rect> ScreenBoxOf(const RectTransform& rect)
{
    const Rect local = rect.GetRect();
    const Vec2 corners[] = {
        local.Min(), {local.x + local.width, local.y}, local.Max(), {local.x, local.y + local.height}};
    Vec2 low{INFINITY, INFINITY};
    Vec2 high{-INFINITY, -INFINITY};
    for (const Vec2& corner : corners) {
        const Vec2 point = rect.LocalToScreen(corner);
        if (!std::isfinite(point.x) || !std::isfinite(point.y))
            return std::nullopt;
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return Rect::FromCorners(low, high);
}

/// The part of `box` that `bounds` lets through; nothing when none.
std::optional<Rect> Overlap(const Rect& box, const Rect& bounds)
{
    const Vec2 low{std::max(box.x, bounds.x), std::max(box.y, bounds.y)};
    const Vec2 high{std::min(box.Max().x, bounds.Max().x), std::min(box.Max().y, bounds.Max().y)};
    if (low.x >= high.x || low.y >= high.y)
        return std::nullopt;
    return Rect::FromCorners(low, high);
}

/// Whether the graphic lies over every pixel of the screen, which no window's shape can change.
bool CoversScreen(const Graphic& graphic)
{
    const std::optional<Rect> box = ScreenBoxOf(graphic.GetRectTransform());
    const Vec2 screen = Screen::Size();
    return box && box->x <= 0 && box->y <= 0 && box->Max().x >= screen.x && box->Max().y >= screen.y;
}

/// Where a touch meant for the button lands: the middle of what the screen, and the masks above it, show of it. A
/// button that content has made untouchable in itself is beyond reach; one that only lies out of view is awaited.
std::variant<Vec2, Finding> TouchPoint(const Button& button)
{
    const RectTransform& rect = button.GetRectTransform();
    const Rect local = rect.GetRect();
    if (!(local.width > 0 && local.height > 0))
        return Beyond(fmt::format("its size is {} by {}", local.width, local.height));
    const std::optional<Rect> box = ScreenBoxOf(rect);
    const Vec2 screen = Screen::Size();
    const float widest = WidestScreens * std::max(screen.x, screen.y);
    if (!box || box->width > widest || box->height > widest)
        return Beyond("it is scaled far past the screen");
    if (box->width < SmallestSide || box->height < SmallestSide)
        return Beyond(fmt::format("it covers {:.2g} by {:.2g} pixels", box->width, box->height));

    std::optional<Rect> shown = Overlap(*box, {0, 0, screen.x, screen.y});
    for (Ref<Transform> at = rect.GetTransform(); at && shown; at = at->Parent()) {
        const Ref<RectMask> mask = at->GetComponent<RectMask>();
        if (!mask || !mask->IsEnabled())
            continue;
        const std::optional<Rect> window = ScreenBoxOf(RectTransform::Of(*mask));
        shown = window ? Overlap(*shown, *window) : std::nullopt;
    }
    if (!shown)
        return Finding{Reach::Awaited};
    return shown->Center();
}

/// Whether a touch on the button would reach it.
bool IsWithinReach(const Button& button)
{
    const auto point = TouchPoint(button);
    if (!std::holds_alternative<Vec2>(point))
        return false;
    const Ref<Graphic> touched = GraphicRaycaster::Raycast(std::get<Vec2>(point));
    return touched && touched->GetComponentInParent<Button>() == &button;
}

/// Whether the menu gives the player a button to tap, with which it might go on.
bool OffersAnything(const Menu& menu)
{
    return std::ranges::any_of(menu.GetComponentsInChildren<Button>(), [](const Ref<Button> button) {
        return button->AcceptsInput() && IsWithinReach(*button);
    });
}

/// The file that made the menu, then the part's place in it, with each file that made a piece of the way down, such
/// as a card put in at run time and the button template inside it: where the fault may lie. A graphic inside a
/// button goes by the button.
std::string NameOf(const Component& part)
{
    const Ref<Button> button = part.GetComponentInParent<Button>();
    const Component& named = button ? *button : part;
    const Ref<Menu> menu = named.GetComponentInParent<Menu>();
    std::vector<std::string_view> files;
    for (Ref<Transform> at = named.GetTransform(); at; at = at->Parent()) {
        const std::string_view file = at->ContentFile();
        if (!file.empty() && std::ranges::find(files, file) == files.end())
            files.insert(files.begin(), file);
        if (menu && &at->GetSceneObject() == &menu->GetSceneObject())
            break;
    }
    const std::string path = named.Path();
    std::string text = fmt::format("the {} {}", button ? "button" : "part", path);
    if (menu) {
        const std::string place = path.substr(std::min(menu->Path().size() + 1, path.size()));
        text = fmt::format("the {} {} of {}", button ? "button" : "part", place, menu->ID());
    }
    if (!files.empty())
        text = fmt::format("{}: {}", files.front(), text);
    if (files.size() > 1)
        text += fmt::format(", from {}", fmt::join(files.begin() + 1, files.end(), " and "));
    return text;
}

/// Whether what lies over the menu in front, from another menu or from none, will go or be dealt with. Beneath a menu
/// that offers buttons of its own, the front one waits for the player to be done with that one, and beneath one on its
/// way, or the curtain, for that to go. Beneath one that stays and offers nothing, it would wait for ever.
bool WillMakeWay(const MenuManager& manager, const Ref<Menu>& over)
{
    return !over || over->State() != Menu::States::Shown || manager.IsTransitioning(*over) || OffersAnything(*over);
}

Finding FindReach(const MenuManager& manager, const Menu& front, const Button& button)
{
    const auto point = TouchPoint(button);
    if (const Finding* finding = std::get_if<Finding>(&point))
        return *finding;
    const Ref<Graphic> touched = GraphicRaycaster::Raycast(std::get<Vec2>(point));
    if (touched && touched->GetComponentInParent<Button>() == &button)
        return {};
    if (!touched)
        return Beyond("a touch on it lands on nothing");
    const Ref<Menu> over = touched->GetComponentInParent<Menu>();
    // Beneath a part of its own menu, it may only be squeezed there by a window of an odd shape, unless that part
    // covers the whole screen, which no shape uncovers.
    if (over == &front) {
        if (CoversScreen(*touched))
            return Beyond(fmt::format("it lies beneath {}, which covers the whole screen", NameOf(*touched)));
        return {Reach::Awaited};
    }
    if (WillMakeWay(manager, over))
        return {Reach::Awaited};
    return Beyond(fmt::format("{}, which was shown before it and offers nothing to tap, lies over it ({})", over->ID(),
                              over->ContentFile()));
}

/// For a menu whose passing touches are meant for what lies behind it, such as a HUD over a level: the graphic that
/// takes a touch at the middle of the screen, if no touch anywhere gets past the menus.
Ref<Graphic> FindWall()
{
    constexpr int Across = 5;
    const Vec2 screen = Screen::Size();
    for (int row = 0; row < Across; ++row) {
        for (int column = 0; column < Across; ++column) {
            const Vec2 at = Vec2(column + 0.5f, row + 0.5f) / float(Across) * screen;
            if (!GraphicRaycaster::Raycast(at))
                return nullptr;
        }
    }
    return GraphicRaycaster::Raycast(screen * 0.5f);
}

/// The first button of the menu that is beyond reach, with why.
std::optional<std::string> FindButtonFault(const MenuManager& manager, const Menu& front)
{
    for (const Ref<Button> button : front.GetComponentsInChildren<Button>()) {
        if (!button->AcceptsInput())
            continue;
        const Finding finding = FindReach(manager, front, *button);
        if (finding.reach == Reach::Beyond)
            return fmt::format("{}, cannot be tapped: {}", NameOf(*button), finding.why);
    }
    return std::nullopt;
}

/// What keeps every touch from what lies behind the menu, for one whose passing touches are meant for it.
std::optional<std::string> FindWallFault(const MenuManager& manager, const Menu& front, std::string_view behind)
{
    const Ref<Graphic> wall = FindWall();
    if (!wall)
        return std::nullopt;
    if (const Ref<Menu> over = wall->GetComponentInParent<Menu>(); over != &front && WillMakeWay(manager, over))
        return std::nullopt;
    if (CoversScreen(*wall))
        return fmt::format("no touch reaches {} behind {}: over the whole screen lies {}", behind, front.ID(),
                           NameOf(*wall));
    return fmt::format("a touch reaches {} behind {} at nothing but the screen's edges: over the rest lie {}, and what "
                       "lies beside it",
                       behind, front.ID(), NameOf(*wall));
}

} // namespace

bool ReachWatch::Timer::HasRunOut(bool faulty)
{
    if (!faulty)
        since.reset();
    else if (!since)
        since = Time::UnscaledNow();
    return since && Time::UnscaledNow() - *since >= GraceSeconds;
}

void ReachWatch::Update(const MenuManager& manager)
{
    // Each look casts a touch for each button over every canvas, which a few times a second is enough for.
    if (Time::UnscaledNow() < _nextLook)
        return;
    _nextLook = Time::UnscaledNow() + LookSeconds;

    const Ref<Menu> front = FrontMenu(manager);
    const Vec2 screen = Screen::Size();
    if (!front || !HasSettled(manager, *front) || std::min(screen.x, screen.y) < SmallestScreenSide ||
        !Application::Failure().empty()) {
        _buttons.since.reset();
        return;
    }
    // Timed from when the menu first had a button beyond reach, so that two which take turns still end it.
    const std::optional<std::string> buttonFault = FindButtonFault(manager, *front);
    if (_buttons.HasRunOut(buttonFault.has_value()))
        return Application::Fail(*buttonFault);

    // Timed over every look at such a menu, however many times another comes in front between them: a wall that
    // takes every tap may well be one that shows another menu at each.
    const std::string_view behind = front->TouchesPassTo();
    if (behind.empty())
        return;
    const std::optional<std::string> wallFault = FindWallFault(manager, *front, behind);
    if (_wall.HasRunOut(wallFault.has_value()))
        Application::Fail(*wallFault);
}

} // namespace PlinkardTools::Menus

/*
 * Runs a menu's transition as a routine that poses its body once a frame, then calls back. `Play`
 * hands the routine to the manager, while `SetToFrom` and `SetToTo` have the manager stop what
 * runs before they pose the body at one end, or the routine would pose over it on a later frame.
 */
#include "PlinkardTools/MenuManager/Transitions/Transition.h"

#include "Engine/Engine.h"
#include "PlinkardTools/MenuManager/MenuManager.h"

namespace PlinkardTools::Menus::Transitions {

void Transition::SetToFrom(Menu& menu) const
{
    MenuManager::Instance()->StopTransition(menu);
}

void Transition::SetToTo(Menu& menu) const
{
    MenuManager::Instance()->StopTransition(menu);
}

void BodyTransition::Play(Menu& menu, Action callback) const
{
    // It still takes its time and calls back, so that the menu is not stuck half shown: the menu works, only
    // without its animation.
    if (!menu.basics.Body)
        Log::Warning("{} has no Body for its transition to animate", menu.ID());
    MenuManager::Instance()->PlayTransition(menu, Playing(this, menu, std::move(callback)));
}

void BodyTransition::SetToFrom(Menu& menu) const
{
    Transition::SetToFrom(menu);
    PoseMenu(menu, -Math::Infinity);
}

void BodyTransition::SetToTo(Menu& menu) const
{
    Transition::SetToTo(menu);
    PoseMenu(menu, Math::Infinity);
}

void BodyTransition::PoseMenu(const Menu& menu, float time) const
{
    if (menu.basics.Body)
        Pose(*menu.basics.Body, time);
}

Routine BodyTransition::Playing(Ref<const BodyTransition> transition, Ref<Menu> menu, Action callback)
{
    const double start = Time::UnscaledNow();
    while (Time::UnscaledNow() < start + transition->Duration()) {
        transition->PoseMenu(*menu, static_cast<float>(Time::UnscaledNow() - start));
        co_await NextFrame{};
        // The menu can be destroyed during the wait; the routine then ends with no callback.
        if (!menu)
            co_return;
    }
    // The loop stops short of the end, and with a duration of 0 never runs, so the end pose is set
    // here.
    transition->PoseMenu(*menu, Math::Infinity);
    if (callback)
        callback();
}

} // namespace PlinkardTools::Menus::Transitions

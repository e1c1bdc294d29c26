/*
 * Turns four ways of playing into touches on a session. Three of them share one loop, which lets
 * the menus go first, hands a fight to the player's own function and otherwise steps a frame. The
 * monkey bypasses that loop and picks points and gestures by chance. The random choices made here
 * draw from the session's dice, so the order of the draws is part of what a seed repeats.
 */
#include "Players.h"

#include "Engine/Core/System/Screen.h"
#include "Engine/Scene/FrameLoop.h"
#include "Engine/UI/Controls/Button.h"
#include "Marksman.h"
#include "MenuWork.h"
#include "Session.h"
#include "_Game/Actors/Player/Player.h"
#include "_Game/Levels/Flow/Level.h"

namespace {

bool IsFighting()
{
    // The player is looked up only once a level is known to be going on.
    return Level::OnGoing() && !Level::Paused() && Level::GetPlayer()->Active.Value();
}

/// `fight` takes at least a frame.
[[noreturn]] void Play(Session& session, const std::function<void(Player&)>& fight)
{
    while (true) {
        if (TryWorkMenus(session))
            continue;
        // With neither menu nor fight a frame must still pass, or the loop would spin without
        // reaching the step that throws the outcome.
        IsFighting() ? fight(*Level::GetPlayer()) : session.Step();
    }
}

/// Anywhere, but a button now and then: by chance alone the small ones would seldom be hit.
Vec2 MonkeyPoint(RandomGenerator& dice)
{
    constexpr float ButtonShare = 0.25f;

    const auto buttons = FindComponents<Button>();
    if (!buttons.empty() && dice.Value() < ButtonShare) {
        if (const auto point = TryReach(*buttons[dice.Range(0, static_cast<int>(buttons.size()))]))
            return *point;
    }
    // Braces draw x before y, so a seed gives the same point under any compiler.
    return Screen::Size() * Vec2{dice.Value(), dice.Value()};
}

void LeaveAndComeBack(Session& session)
{
    FrameLoop::SetFocused(false);
    session.Wait(session.Dice().Range(0.0f, 0.5f));
    FrameLoop::SetPaused(true);
    FrameLoop::SetPaused(false);
    FrameLoop::SetFocused(true);
}

void Fidget(Session& session)
{
    RandomGenerator& dice = session.Dice();
    const Vec2 point = MonkeyPoint(dice);
    const float choice = dice.Value();
    // The bounds add up: 0.9 is past the holds' 0.85 and below 0.98, so it swipes.
    if (choice < 0.5f) {
        session.Tap(point);
    } else if (choice < 0.7f) {
        session.Tap(point);
        session.Tap(point);
    } else if (choice < 0.85f) {
        session.Press(point);
        session.Wait(dice.Range(0.1f, 1.5f));
        session.Release();
    } else if (choice < 0.98f) {
        const Vec2 end = MonkeyPoint(dice);
        session.Swipe(point, end, dice.Range(0.05f, 0.4f));
    } else {
        LeaveAndComeBack(session);
    }
    session.Wait(dice.Range(0.0f, 0.3f));
}

} // namespace

void Players::Skilled(Session& session)
{
    Marksman marksman(session);
    Play(session, [&](Player& player) { marksman.Act(player); });
}

void Players::Careless(Session& session)
{
    Play(session, [&](Player&) {
        session.Press(FiringPoint());
        session.Wait(session.Dice().Range(0.05f, 0.3f));
        session.Release();
        session.Wait(session.Dice().Range(0.1f, 0.7f));
    });
}

void Players::Idle(Session& session)
{
    Play(session, [&](Player&) { session.Step(); });
}

void Players::Monkey(Session& session, int lastFrame)
{
    // Checked between gestures, so the last one may run past `lastFrame`, but it ends whole.
    while (session.Frame() < lastFrame)
        Fidget(session);
}

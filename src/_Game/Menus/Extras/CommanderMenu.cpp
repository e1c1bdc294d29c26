/*
 * Mirrors the state of a wave director on three gauges. Show subscribes to its timer and kill
 * events, OnShowEnd fills the gauges for the first time, and the events keep them current. Hiding
 * releases both subscriptions. The arena is fetched anew at each update, since the director can
 * forget it while the menu is open.
 */
#include "_Game/Menus/Extras/CommanderMenu.h"

#include "Engine/Core/Text/Format.h"
#include "Engine/Engine.h"
#include "_Game/Hud/Widgets/FillupView.h"
#include "_Game/Levels/Waves/ArenaData.h"
#include "_Game/Levels/Waves/MobMaster.h"

namespace Menus {

REGISTER_TYPE(CommanderMenu);

void CommanderMenu::Describe(TypeBuilder<CommanderMenu>& type)
{
    type.Base<Menu>();
    type.Field("_timer", &CommanderMenu::_timer).With(Required{});
    type.Field("_wave", &CommanderMenu::_wave).With(Required{});
    type.Field("_duration", &CommanderMenu::_duration).With(Required{});
}

void CommanderMenu::Show(Ref<MobMaster> commander)
{
    if (!commander)
        return;

    // Drops the subscriptions to the former director, or to this same one, so that no event is
    // handled twice.
    Release();
    // Set before showing, as OnShowEnd draws nothing without it.
    _commander = commander;
    commander->Timer()->Updated.Add(this, &CommanderMenu::OnTimerUpdated);
    commander->Killed.Add(this, &CommanderMenu::OnKilled);
    Show();
}

void CommanderMenu::OnShowEnd()
{
    if (!_commander)
        return;

    if (const Ref<ArenaData> arena = _commander->GetArenaData()) {
        _wave->Show();
        _wave->SetFillAmount(1 - ShowKills(*arena));
        _duration->Show();
        ShowTimeLeft(*arena);
    } else {
        _wave->Hide();
        _duration->Hide();
    }
    _timer->Show();
    // The timer reports its progress only through its updates, so the gauge starts empty until the
    // next one.
    ShowTimer(0);
}

void CommanderMenu::Release()
{
    // Emptying the member first makes a repeated release do nothing.
    if (const Ref<MobMaster> commander = std::exchange(_commander, {})) {
        commander->Timer()->Updated.RemoveAll(this);
        commander->Killed.RemoveAll(this);
    }
}

void CommanderMenu::OnKilled()
{
    if (_commander && _commander->GetArenaData())
        _wave->SetFillAmount(ShowKills(*_commander->GetArenaData()));
}

void CommanderMenu::OnTimerUpdated(float progress)
{
    if (!_commander)
        return;

    if (const Ref<ArenaData> arena = _commander->GetArenaData())
        ShowTimeLeft(*arena);
    ShowTimer(progress);
}

float CommanderMenu::ShowKills(const ArenaData& arena)
{
    _wave->SetText(Format::Composite("{0}/{1}", _commander->KillCount(), arena.GetMobCount()));
    // Three kills of 12 give 0.25. The floor of 1 avoids a division by zero in an arena without
    // mobs.
    return static_cast<float>(_commander->KillCount()) / std::max(arena.GetMobCount(), 1.0f);
}

void CommanderMenu::ShowTimeLeft(const ArenaData& arena)
{
    const float seconds = _commander->GetTimeRemaining();
    // With 15 s left of 60 the share is 0.25. An arena with no duration gets 0, which reads "End"
    // instead of dividing by zero.
    const float share = arena.GetDuration() > 0 ? seconds / arena.GetDuration() : 0;
    _duration->SetText(share > 0 ? Format::Number(seconds, "0.0") : "End");
    _duration->SetFillAmount(share);
}

void CommanderMenu::ShowTimer(float progress)
{
    _timer->SetFillAmount(progress);
    _timer->SetText("x" + Format::Number(_commander->Timer()->CumulateTimeRate(), "0.0"));
}

} // namespace Menus

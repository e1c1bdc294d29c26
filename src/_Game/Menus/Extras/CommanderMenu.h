#pragma once

#include "_Game/Menus/GameMenu.h"

class ArenaData;
class FillupView;
class MobMaster;

namespace Menus {

/// A read-out of the wave director, for tuning arenas: kills, time left, the wave timer and the rate of time.
class CommanderMenu final : public SingleMenu<CommanderMenu> {
public:
    static void Describe(TypeBuilder<CommanderMenu>& type);

    using Menu::Show;
    void Show(Ref<MobMaster> commander);

private:
    void OnShowEnd() override;
    void OnHideStart() override { Release(); }
    void Release();
    void OnKilled();
    void OnTimerUpdated(float progress);
    /// Returns the share of the arena's mobs that are dead.
    float ShowKills(const ArenaData& arena);
    void ShowTimeLeft(const ArenaData& arena);
    void ShowTimer(float progress);

    Ref<FillupView> _timer;
    Ref<FillupView> _wave;
    Ref<FillupView> _duration;

    Ref<MobMaster> _commander;
};

} // namespace Menus

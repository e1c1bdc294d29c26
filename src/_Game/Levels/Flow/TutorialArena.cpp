/*
 * Waits for the first spawn after entering, then shows the overlay from a routine, once a short
 * delay is over and the level is not paused. `Exit` and `Abandon` share the clean-up, but only
 * `Exit` marks the tutorial as completed, so an abandoned run leaves the save as it was.
 */
#include "_Game/Levels/Flow/TutorialArena.h"

#include "Engine/Engine.h"
#include "_Game/Levels/Flow/Level.h"
#include "_Game/Levels/Waves/MobMaster.h"
#include "_Game/Menus/TutorialMenu.h"
#include "_Game/Saves/PlayerSave.h"
#include "_Game/Saves/SaveMaster.h"

REGISTER_TYPE(TutorialArena);

namespace {

constexpr float OverlayDelay = 0.2f;

} // namespace

void TutorialArena::Enter()
{
    Arena::Enter();
    MobMaster::Instance()->Spawned.Add(this, &TutorialArena::OnMobSpawned);
}

void TutorialArena::Exit()
{
    Arena::Exit();
    const Ref<PlayerSave> save = SaveMaster::GetSave<PlayerSave>();
    save->TutorialCompleted = true;
    save->Save();
    EndLesson();
}

void TutorialArena::Abandon()
{
    Arena::Abandon();
    EndLesson();
}

void TutorialArena::OnMobSpawned()
{
    // One spawn is enough; without this, each later mob would start another routine.
    MobMaster::Instance()->Spawned.Remove(this, &TutorialArena::OnMobSpawned);
    StartRoutine(WaitForLevelResumeAndShowTutorialMenu());
}

Routine TutorialArena::WaitForLevelResumeAndShowTutorialMenu()
{
    co_await Seconds{OverlayDelay};
    // Checked after the delay and then every frame, since a pause may begin meanwhile or outlast
    // it.
    while (Level::Paused())
        co_await NextFrame{};
    Menus::TutorialMenu::Instance()->Show();
}

void TutorialArena::EndLesson()
{
    // Needed when the lesson ends before a mob has spawned, as `OnMobSpawned` has not removed
    // itself then.
    if (const Ref<MobMaster> commander = MobMaster::Instance())
        commander->Spawned.Remove(this, &TutorialArena::OnMobSpawned);
    StopAllRoutines();
    Menus::TutorialMenu::HideIfExists();
}

/*
 * Works through a queue whose front is the mob on show. Adding to an empty queue sends the camera
 * out; each return of the camera takes the front off and starts on the next, until the queue is
 * empty and `Finished` is raised. A mob's state changes are held from `Add` until its turn ends or
 * `Cancel` lets it go.
 */
#include "_Game/Levels/Flow/MobIntroductions.h"

#include "Engine/Engine.h"
#include "_Game/Actors/Mobs/Mob.h"
#include "_Game/Actors/Mobs/MobData.h"
#include "_Game/Actors/Player/PlayerCamera.h"
#include "_Game/Menus/MobAppearanceMenu.h"

namespace {

constexpr float HighlightSeconds = 2;
constexpr float BannerSpeed = 1;

} // namespace

void MobIntroductions::Add(Mob& mob)
{
    mob.PauseChangeState();
    _queue.emplace_back(mob);
    if (_queue.size() == 1)
        IntroduceFirst();
}

void MobIntroductions::Cancel()
{
    // Swapped for an empty queue first, so `IsRunning()` is already false while the mobs are let
    // go.
    for (const Ref<Mob>& mob : std::exchange(_queue, {})) {
        if (mob)
            mob->ResumeChangeState();
    }
    Menus::MobAppearanceMenu::HideIfExists();
}

void MobIntroductions::IntroduceFirst()
{
    Mob& mob = *_queue.front();
    mob.Resume();
    _camera->Highlight(mob.GetTransform(), HighlightSeconds, Bind(this, &MobIntroductions::ShowBanner),
                       Bind(this, &MobIntroductions::OnHighlightEnded));
}

void MobIntroductions::ShowBanner()
{
    if (IsRunning())
        Menus::MobAppearanceMenu::Instance()->Show(_queue.front()->Data(), BannerSpeed, HighlightSeconds);
}

void MobIntroductions::OnHighlightEnded()
{
    CameraReturned.Raise();
    if (!IsRunning())
        return;

    const Ref<Mob> mob = _queue.front();
    // Taken off before the check below, which asks about the mobs still waiting.
    _queue.pop_front();
    mob->Pause();
    mob->ResumeChangeState();
    if (IsRunning())
        IntroduceFirst();
    else
        Finished.Raise();
}

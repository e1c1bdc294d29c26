/*
 * Keeps a timeline's object switched off until it is played, and passes the timeline's start and
 * stop on as events.
 */
#include "_Game/Levels/Flow/Cinematic.h"

#include "Engine/Animation/TimelinePlayer.h"
#include "Engine/Engine.h"

REGISTER_TYPE(Cinematic);

void Cinematic::Describe(TypeBuilder<Cinematic>& type)
{
    type.Field("_director", &Cinematic::_director).With(Required{});
}

void Cinematic::Play()
{
    _director->GetSceneObject().SetActive(true);
    _director->Play();
}

double Cinematic::Duration() const
{
    return _director->Duration();
}

void Cinematic::OnCreate()
{
    _director->Played.Add(this, &Cinematic::OnPlayed);
    _director->Stopped.Add(this, &Cinematic::OnStopped);
    _director->playOnStart = false;
    _director->GetSceneObject().SetActive(false);
}

void Cinematic::OnStopped()
{
    // A stop that comes from the object being switched off or destroyed is no ending, and is not
    // passed on.
    if (_director->IsActiveAndEnabled() && !_director->IsBeingDestroyed())
        Ended.Raise();
}

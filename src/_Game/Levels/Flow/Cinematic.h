#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

class TimelinePlayer;

/// A level's intro. The timeline's object, with all the cast under it, is inactive until it is played.
class Cinematic final : public Component {
public:
    static void Describe(TypeBuilder<Cinematic>& type);

    void Play();
    /// In seconds.
    double Duration() const;

    Event<> Began;
    /// Not when it is cut off by the end of its scene.
    Event<> Ended;

private:
    void OnCreate() override;
    void OnPlayed() { Began.Raise(); }
    void OnStopped();

    Ref<TimelinePlayer> _director;
};

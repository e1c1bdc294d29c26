#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Tween/Tween.h"
#include "_Game/Levels/Path/Pathway.h"

/// Walks its object along a `Pathway` at a steady speed, facing along it. Without a path it goes nowhere.
class PathwayFollow final : public Component {
public:
    static void Describe(TypeBuilder<PathwayFollow>& type);

    void Initialize(Ref<Pathway> pathway) { _pathway = pathway; }
    /// In units a second, from the next walk on.
    void SetSpeed(float speed) { _speed = speed; }
    /// True while it is paused too.
    bool IsFollowing() const { return _isFollowing; }

    void Teleport(float tf);
    /// Each replaces the walk under way. `then` may be empty.
    void Follow(float from, float to, Action then);
    void GoTo(const Pathway::Segment& segment, Action then);
    /// Walks on to the path's end.
    void Exit();

    void Pause() { _followTweener.Pause(); }
    void Resume() { _followTweener.Play(); }
    /// Ends the walk without arriving.
    void Stop();

    /// With its position.
    Event<Vec3> Began;
    Event<Vec3> Ended;

private:
    void WalkTo(float tf, Action then);
    void MoveTo(float distance);
    void OnCompleted();

    Ref<Pathway> _pathway;
    float _speed = 1;
    bool _isFollowing = false;
    Tween _followTweener;
    Action _then;
};

/// Marks an object, and does nothing.
class PathFollow final : public Component {};

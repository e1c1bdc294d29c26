#pragma once

#include "Engine/Core/Event.h"

#include <deque>

class Mob;
class PlayerCamera;

/// Shows the player the kinds of mob that are new to them, one after another: the camera visits each while it alone
/// moves, and a banner names it. Its owner keeps everything else still meanwhile.
class MobIntroductions final : public Owner {
public:
    explicit MobIntroductions(Ref<PlayerCamera> camera) : _camera(camera) {}

    bool IsRunning() const { return !_queue.empty(); }
    void Add(Mob& mob);
    /// Lets go of every mob. A camera that is out still comes back, with `CameraReturned`.
    void Cancel();

    /// The camera needs something to follow again.
    Event<> CameraReturned;
    /// After the last one.
    Event<> Finished;

private:
    void IntroduceFirst();
    void ShowBanner();
    void OnHighlightEnded();

    Ref<PlayerCamera> _camera;
    /// The first is being introduced.
    std::deque<Ref<Mob>> _queue;
};

#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Tween/Ease.h"

class TweenJob;

/// Whether each further loop starts over, or runs the last one backwards.
enum class LoopMode { Restart, Yoyo };

/// A handle to a change over time, made by the functions in Tweens.h:
///
///     _slide = Tweens::Move(door, open, 0.5f).SetEase(Ease::InQuad).OnComplete(this, &Door::OnOpened);
///
/// The tween takes its first step in the next tween phase, and ends with its target or owner. From its end on, the
/// handle tests false and does nothing, like an empty one. A tween whose callback throws is killed, and ends the
/// program (`Log::Fault`).
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;

    explicit operator bool() const { return Job() != nullptr; }
    bool IsPlaying() const;

    /// Out-quad by default.
    Tween SetEase(Ease ease, float amplitude = DefaultEaseAmplitude) const;
    Tween SetDelay(float seconds) const;
    /// How many times it plays in all, or `Forever`.
    Tween SetLoops(int count, LoopMode mode = LoopMode::Restart) const;
    Tween SetTimeScale(float scale) const;
    /// Makes it ignore the game's time scale.
    Tween SetUnscaled(bool unscaled = true) const;
    /// Makes it end with `owner`, as well as with its target.
    Tween SetOwner(Ref<Owner> owner) const;

    /// Called after each step, the last one too.
    template <class T, class Handler>
    Tween OnUpdate(T* owner, Handler handler) const
    {
        return SetUpdated(Bind(owner, std::move(handler)));
    }

    /// Called when it has played to its end, by when the handle tests false.
    template <class T, class Handler>
    Tween OnComplete(T* owner, Handler handler) const
    {
        return SetCompleted(Bind(owner, std::move(handler)));
    }

    // These are all safe inside the tween's own callbacks.
    void Pause() const;
    void Play() const;
    /// Goes back to the values that it started from, and plays.
    void Restart() const;
    /// Ends it where it is, with no callback.
    void Kill() const;
    /// Ends it at its end values, with its callbacks. An endless tween ends as its first loop does.
    void Complete() const;

private:
    friend class TweenJob;
    friend class TweenSequence;

    TweenJob* Job() const;
    Tween SetUpdated(Action action) const;
    Tween SetCompleted(Action action) const;

    Ref<TweenJob> _job;
};

#pragma once

#include "Engine/Tween/Tween.h"

#include <memory>

/// The inside of a tween: its clock, loops and callbacks. A subclass says what changes.
///
/// An ended job is freed only after the tween phase, which is what makes every call safe inside a callback.
class TweenJob : public Owner {
public:
    TweenJob(Ref<Owner> target, float duration);

    static Tween Start(std::unique_ptr<TweenJob> job);
    static void UpdateAll();

    bool IsAlive() const { return !_hasEnded && _target && _owner; }
    virtual void End() { _hasEnded = true; }

    /// With its delay and all its loops; an endless tween counts one.
    double Length() const { return _delay + static_cast<double>(_duration) * (_loops < 0 ? 1 : _loops); }

    /// Shows the state at that time from the start of the delay, which may be before the last one shown.
    void Seek(double time);

protected:
    /// Reads the start values, once, just before the first step.
    virtual void Begin(Owner& /*target*/) {}
    /// `progress` is eased, so it may lie a little outside 0 to 1.
    virtual void Apply(Owner& target, float progress) = 0;

    float Duration() const { return _duration; }
    void SetDuration(float duration) { _duration = duration; }
    /// Takes over the playing of `part`, which then ends with this job.
    void Adopt(TweenJob& part);

private:
    friend class Tween;

    struct Callbacks {
        Action updated;
        Action completed;
    };

    void Advance();
    void Rewind();
    void Complete();
    void Show(double loopsPlayed);
    void Notify(Action Callbacks::*which);
    Callbacks& EditCallbacks();

    Ref<Owner> _target;
    Ref<Owner> _owner;
    /// Apart, so that the many tweens without any stay small.
    std::unique_ptr<Callbacks> _callbacks;
    double _time = 0;
    double _shownLoop = 0;
    float _duration;
    float _delay = 0;
    float _timeScale = 1;
    float _amplitude = DefaultEaseAmplitude;
    int _loops = 1;
    Ease _ease = Ease::OutQuad;
    bool _isYoyo = false;
    bool _isUnscaled = false;
    bool _isPaused = false;
    bool _isAdopted = false;
    bool _hasBegun = false;
    bool _isAtEnd = false;
    bool _hasEnded = false;
};

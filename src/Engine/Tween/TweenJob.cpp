#include "Engine/Tween/TweenJob.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/FrameLoop.h"

#include <cmath>

namespace {

/// Oldest first, so that of two tweens on one value the newer wins.
std::vector<std::unique_ptr<TweenJob>> jobs;

void DropAll()
{
    std::exchange(jobs, {});
}

const FrameSystem updateSystem(FramePhase::Tweens, &TweenJob::UpdateAll);
const FrameSystem shutdownSystem(FramePhase::Shutdown, &DropAll);

} // namespace

TweenJob::TweenJob(Ref<Owner> target, float duration)
    : _target(target), _owner(target), _duration(std::max(0.0f, duration))
{}

Tween TweenJob::Start(std::unique_ptr<TweenJob> job)
{
    Tween tween;
    tween._job = *job;
    jobs.push_back(std::move(job));
    return tween;
}

void TweenJob::UpdateAll()
{
    // By index throughout: a callback, or the destructor of something that it holds, may start more tweens.
    bool anyEnded = false;
    for (std::size_t i = 0, count = jobs.size(); i < count; ++i) {
        TweenJob& job = *jobs[i];
        if (!job.IsAlive()) {
            jobs[i].reset();
            anyEnded = true;
            continue;
        }
        try {
            job.Advance();
        } catch (...) {
            job.End();
            Log::Fault(std::current_exception(), job._target.As<Object>().Get());
        }
    }
    if (anyEnded)
        std::erase(jobs, nullptr);
}

void TweenJob::Seek(double time)
{
    _time = time;
    if (time < _delay && !_hasBegun)
        return;
    if (!std::exchange(_hasBegun, true))
        Begin(*_target);

    const bool wasAtEnd = std::exchange(_isAtEnd, _loops != Tween::Forever && time >= Length());
    if (wasAtEnd && _isAtEnd)
        return;
    Show(_isAtEnd ? _loops : _duration > 0 ? std::max(time - _delay, 0.0) / _duration : 0);
    if (IsAlive())
        Notify(&Callbacks::updated);

    // Tested anew, since a callback may have killed, completed or restarted it.
    if (_isAtEnd && IsAlive()) {
        if (!_isAdopted)
            End();
        Notify(&Callbacks::completed);
    }
}

void TweenJob::Adopt(TweenJob& part)
{
    part._isAdopted = true;
    part._loops = part._loops == Tween::Forever ? 1 : part._loops;
    part._owner = *this;
}

void TweenJob::Advance()
{
    if (_isPaused || _isAdopted)
        return;
    const float delta = (_isUnscaled ? Time::UnscaledDelta() : Time::Delta()) * _timeScale;
    if (delta > 0 || Length() == 0)
        Seek(_time + delta);
}

void TweenJob::Rewind()
{
    _time = 0;
    _isAtEnd = false;
    if (_hasBegun)
        Show(0);
}

void TweenJob::Complete()
{
    if (_loops == Tween::Forever)
        _loops = 1;
    Seek(Length());
}

void TweenJob::Show(double loopsPlayed)
{
    const double loop = _isAtEnd ? _loops - 1 : std::floor(loopsPlayed);
    const auto isBackwards = [this](double index) { return _isYoyo && std::fmod(index, 2) != 0; };

    // A loop is played out before the next begins, so that a sequence misses none of its last callbacks.
    if (const double left = std::exchange(_shownLoop, loop); left < loop) {
        Apply(*_target, isBackwards(left) ? 0 : 1);
        if (!_isYoyo && IsAlive())
            Apply(*_target, 0);
        if (!IsAlive())
            return;
    }
    const auto t = static_cast<float>(loopsPlayed - loop);
    Apply(*_target, Eased(_ease, isBackwards(loop) ? 1 - t : t, _amplitude));
}

void TweenJob::Notify(Action Callbacks::*which)
{
    if (!_callbacks || !(*_callbacks.*which))
        return;
    // Taken out while it runs, so that it can neither destroy nor re-enter itself.
    Action& slot = *_callbacks.*which;
    Action running = std::exchange(slot, {});
    running();
    if (!slot)
        slot = std::move(running);
}

TweenJob::Callbacks& TweenJob::EditCallbacks()
{
    if (!_callbacks)
        _callbacks = std::make_unique<Callbacks>();
    return *_callbacks;
}

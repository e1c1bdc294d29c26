/*
 * Forwards each call on a handle to the job behind it, looked up anew through `Job()`. A job that
 * has ended, or lost its target or owner, counts as none there, so the setters and controls then
 * do nothing. Setters return a copy of the handle, which names the same job, so that calls chain.
 */
#include "Engine/Tween/Tween.h"

#include "Engine/Tween/TweenJob.h"

#include <algorithm>

bool Tween::IsPlaying() const
{
    return Job() && !Job()->_isPaused;
}

Tween Tween::SetEase(Ease ease, float amplitude) const
{
    if (TweenJob* job = Job()) {
        job->_ease = ease;
        job->_amplitude = amplitude;
    }
    return *this;
}

Tween Tween::SetDelay(float seconds) const
{
    if (TweenJob* job = Job())
        job->_delay = std::max(0.0f, seconds);
    return *this;
}

Tween Tween::SetLoops(int count, LoopMode mode) const
{
    // Any negative count means endless, and 0 still plays once.
    if (TweenJob* job = Job()) {
        job->_loops = count < 0 ? Forever : std::max(count, 1);
        job->_isYoyo = mode == LoopMode::Yoyo;
    }
    return *this;
}

Tween Tween::SetTimeScale(float scale) const
{
    if (TweenJob* job = Job())
        job->_timeScale = std::max(0.0f, scale);
    return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const
{
    if (TweenJob* job = Job())
        job->_isUnscaled = unscaled;
    return *this;
}

Tween Tween::SetOwner(Ref<Owner> owner) const
{
    if (TweenJob* job = Job())
        job->_owner = owner;
    return *this;
}

void Tween::Pause() const
{
    if (TweenJob* job = Job())
        job->_isPaused = true;
}

void Tween::Play() const
{
    if (TweenJob* job = Job())
        job->_isPaused = false;
}

void Tween::Restart() const
{
    // Comes before the rewind, which already shows the start values: a pause made by code that
    // runs then stays in force.
    Play();
    if (TweenJob* job = Job())
        job->Rewind();
}

void Tween::Kill() const
{
    if (TweenJob* job = Job())
        job->End();
}

void Tween::Complete() const
{
    if (TweenJob* job = Job())
        job->Complete();
}

TweenJob* Tween::Job() const
{
    TweenJob* job = _job.Get();
    return job && job->IsAlive() ? job : nullptr;
}

Tween Tween::SetUpdated(Action action) const
{
    // Replaces the earlier handler. One set from inside the running handler is kept, since
    // `Notify` puts the old one back only into an empty slot.
    if (TweenJob* job = Job())
        job->EditCallbacks().updated = std::move(action);
    return *this;
}

Tween Tween::SetCompleted(Action action) const
{
    if (TweenJob* job = Job())
        job->EditCallbacks().completed = std::move(action);
    return *this;
}

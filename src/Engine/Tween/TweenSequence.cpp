/*
 * Plays tweens along one timeline by making them parts of a job that is itself a tween. Adding a
 * part adopts it, so it no longer advances by itself, and stretches the duration to cover it. Each
 * step of the sequence then turns its progress into a time and seeks the parts to it.
 */
#include "Engine/Tween/TweenSequence.h"

#include "Engine/Tween/TweenJob.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

class SequenceJob final : public TweenJob {
public:
    // Starts with no length, so an empty sequence completes on its first step. `AppendCallback`
    // relies on that.
    explicit SequenceJob(Ref<Owner> owner) : TweenJob(owner, 0) {}

    void OpenStep(float interval)
    {
        // A step opens where the longest part so far ends. After parts of 1 and 2 seconds side by
        // side, an interval of 0.5 starts at 2 and makes the duration 2.5.
        _stepStart = Duration();
        SetDuration(_stepStart + interval);
    }

    void AddToStep(TweenJob& part)
    {
        Adopt(part);
        _parts.push_back({part, _stepStart});
        SetDuration(std::max(Duration(), static_cast<float>(_stepStart + part.Length())));
    }

    void End() override
    {
        // Adopted parts do not end themselves on reaching their end, since a further loop may need
        // them again.
        TweenJob::End();
        for (const Part& part : _parts) {
            if (part.job)
                part.job->End();
        }
    }

private:
    struct Part {
        Ref<TweenJob> job;
        float start = 0;
    };

    void Apply(Owner&, float progress) override
    {
        // Undone from the back, so that of two parts on one value the earlier has the last word.
        const bool isBackwards = progress < std::exchange(_progress, progress);
        // Rounding must not leave a part just short of its end.
        const double time = progress >= 1 ? std::numeric_limits<double>::infinity() : progress * Duration();
        // A callback in a part may end, restart or complete the sequence. The last two change
        // `_progress`, and this outdated pass then stops.
        for (std::size_t i = 0, count = _parts.size(); i < count && IsAlive() && _progress == progress; ++i) {
            // Copied, since a callback may add parts and move the vector's storage.
            const Part part = _parts[isBackwards ? count - 1 - i : i];
            // Going back from 1.5 to 0.5 seconds, a part that starts at 1 is sought to -0.5, which
            // shows its start values. One that has not begun ignores it.
            const bool isDue = time >= part.start || isBackwards;
            if (isDue && part.job && part.job->IsAlive())
                part.job->Seek(time - part.start);
        }
    }

    std::vector<Part> _parts;
    float _stepStart = 0;
    float _progress = 0;
};

} // namespace

TweenSequence::TweenSequence(Ref<Owner> owner)
    : Tween(TweenJob::Start(std::make_unique<SequenceJob>(owner)).SetEase(Ease::Linear))
{}

TweenSequence TweenSequence::Append(Tween part) const
{
    return AppendInterval(0).Join(part);
}

TweenSequence TweenSequence::Join(Tween part) const
{
    if (*this && part)
        static_cast<SequenceJob*>(Job())->AddToStep(*part.Job());
    return *this;
}

TweenSequence TweenSequence::AppendInterval(float seconds) const
{
    if (*this)
        static_cast<SequenceJob*>(Job())->OpenStep(std::max(0.0f, seconds));
    return *this;
}
